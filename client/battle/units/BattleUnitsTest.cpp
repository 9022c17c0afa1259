// The battle units against their members: the energy a hero still needs, the attack count-up, the
// buff row and its round numbers, the enemy's round badge and HP bar, the arena's hidden bars, and
// a unit or icon whose object is gone that follows nothing any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/DestroyRecordItem.h"
#include "battle/buffs/BuffTesting.h"
#include "battle/spells/SpellInfo.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleBuffList.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/battle/units/BattleUnitTemplates.h"
#include "client/battle/units/BuffItem.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"

namespace {

namespace G = Zentro::Glimmark;
using G::Testing::BuffBattle;
using Platform::Node;

// Fixture for the unit tests. Each test gets the unit templates, the pooled buff icon and a
// stretched "Field" node under the UI root, and takes its members from the shared `buffs` battle.
// Units are built through Make and then bound by SetupMember; without that binding they have no
// member to follow.
class BattleUnitsTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        // The templates go in before the prefab load on the next line, since that load asks for
        // one of them by its path.
        BattleUnitTemplates::Register(Platform::Resources::Instance());
        PoolManager::Pool().RegisterPrefab(*ResourceLoader::Load<BuffItem>(BuffItem::Path));
        Node& field = t.GetEngine().CreateNode("Field", &Root()->GetNode());
        Platform::RectTransform::Of(field).Stretch();
        field.SetAsFirstSibling();
        field_ = &field;
    }
    void TearDown() override {
        // The pool is reached through a static accessor and outlives a single test, so the prefab
        // registered in SetUp is taken out again under the icon's type name.
        PoolManager::Pool().UnregisterPrefab(std::string(BuffItem::StaticTypeName));
        UiRootTest::TearDown();
    }

    // Loads the template at `path` and places a copy under the field. Neither the template nor the
    // component is checked, so the path must be registered and its root node must carry a T.
    template <class T>
    T& Make(const char* path) {
        Node* prototype = Platform::Resources::Instance().LoadTemplate(t.GetEngine(), path);
        Node& node = t.GetEngine().Instantiate(*prototype, field_);
        return *node.GetComponent<T>();
    }

    // A fire hero for an ally's card. With `energyNeeded` 0 it has no spell at all, which is the
    // "no unique spell" case; above 0 it gets one active spell that costs that much.
    static G::Model::Ptr<G::MonsterInfo> Hero(int32_t energyNeeded) {
        auto monster = BuffBattle::Unit("hero");
        monster->Element(G::Element::Fire);
        if (energyNeeded > 0) {
            auto spell = std::make_shared<G::SpellInfo>();
            spell->TriggerType(G::TriggerType::Active);
            spell->EnergyNeeded(energyNeeded);
            monster->Spells().push_back(spell);
        }
        return monster;
    }

    std::string Text(const Platform::Ref<Platform::Text>& text) const { return text ? text->text() : "<none>"; }
    // Counts the exact entries "sound <name>" in the recorded calls; other kinds of calls in the
    // same log do not match.
    size_t Sounds(const std::string& name) const {
        return static_cast<size_t>(std::count(sound.calls.begin(), sound.calls.end(), "sound " + name));
    }

    BuffBattle buffs;
    Node* field_ = nullptr;
};

// The need is the cost minus the whole part of the energy, and not below 0: 20 with 12.9 leaves 20
// - 12 = 8, while 20 with 31 leaves 0 and not -11. A need of 0 is shown as an empty label.
TEST_F(BattleUnitsTest, TheEnergyNeedIsTheSpellsNeedBeyondTheEnergysWholePart) {
    struct Case {
        const char* name;
        int32_t needed;
        float energy;
        int need;
        const char* text;
    };
    const Case cases[] = {
        {"no unique spell", 0, 5, 0, ""},  {"12.9 of 20 counts as 12", 20, 12.9f, 8, "8"},
        {"exactly enough", 20, 20, 0, ""}, {"more than enough", 20, 31, 0, ""},
        {"none yet", 20, 0, 20, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::Member& member = buffs.battle.Ally(Hero(c.needed));
        // The energy is set before the binding, so the label is expected at its final value after
        // one frame instead of counting down to it.
        member.Energy().BaseValue(c.energy);
        BattleAlly& ally = Make<BattleAlly>(BattleAlly::Path);
        ally.SetupMember(member.SharedFromThis());
        t.Step();
        EXPECT_EQ(ally.EnergyNeed(), c.need);
        EXPECT_EQ(Text(ally.UniqueNeed), c.text);
        // The ready light answers the need: shown and faded in only when nothing is needed.
        ally.CheckAndShowLight();
        // The wait is longer than the fade, so the alpha can be compared with exactly 1.
        t.Stepper().StepSeconds(0.35);
        EXPECT_EQ(ally.Light->GetNode().ActiveSelf(), c.need == 0);
        if (c.need == 0) {
            EXPECT_FLOAT_EQ(ally.Light->alpha, 1);
        }
        // Hiding is also called in the cases where the light was not lit; it must end inactive
        // there too.
        ally.HideLight();
        t.Stepper().StepSeconds(0.35);
        EXPECT_FALSE(ally.Light->GetNode().ActiveSelf());
    }
}

// The label moves to a new need over about half a second instead of jumping, and a fade-out still
// under way must not win over a light shown after it.
TEST_F(BattleUnitsTest, AnEnergyChangeCountsTheNeedDownAndAHideDoesNotSwitchOffALaterShow) {
    G::Member& member = buffs.battle.Ally(Hero(20));
    BattleAlly& ally = Make<BattleAlly>(BattleAlly::Path);
    ally.SetupMember(member.SharedFromThis());
    EXPECT_EQ(Text(ally.UniqueNeed), "20");
    // 14.5 counts as 14, so the need drops from 20 to 6. At 0.25 s the label must lie strictly
    // between the two; by 0.55 s it has arrived.
    member.Energy().BaseValue(14.5f);
    t.Stepper().StepSeconds(0.25);
    const int midway = std::stoi(Text(ally.UniqueNeed));
    EXPECT_LT(midway, 20);
    EXPECT_GT(midway, 6);
    t.Stepper().StepSeconds(0.3);
    EXPECT_EQ(Text(ally.UniqueNeed), "6");

    member.Energy().BaseValue(20);
    t.Stepper().StepSeconds(0.6);
    EXPECT_EQ(Text(ally.UniqueNeed), "");
    ally.HideLight();
    // Three frames are too few for the fade-out to finish, so the show below arrives while the
    // hide is still pending. If the hide's ending still ran, it would deactivate the light that
    // was just asked for.
    t.Step(3);
    ally.CheckAndShowLight();
    t.Stepper().StepSeconds(0.5);
    EXPECT_TRUE(ally.Light->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(ally.Light->alpha, 1);
}

// UpdateAttack returns the running count, and PreAttack is the value a new call is compared with.
// The label shows whole numbers, so 123.9 ends as "123".
TEST_F(BattleUnitsTest, TheAttackCountsUpOncePerValueAndAgainFromZeroAfterACollapse) {
    G::Member& member = buffs.battle.Ally(Hero(0));
    BattleAlly& ally = Make<BattleAlly>(BattleAlly::Path);
    ally.SetupMember(member.SharedFromThis());
    t.Step();

    ally.Expand();
    // The handle is kept to prove that a repeated call returns this very count and does not start
    // another.
    Platform::Tween first = ally.UpdateAttack(123.9f);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(Sounds("SD_SCORE"), 1u);
    t.Step(3);
    // The value already shown: no sound, the running count handed back.
    EXPECT_TRUE(ally.UpdateAttack(123.9f) == first);
    EXPECT_EQ(Sounds("SD_SCORE"), 1u);
    t.Stepper().StepSeconds(0.6);
    EXPECT_EQ(Text(ally.Attack), "123");
    EXPECT_FALSE(ally.UpdateAttack(123.9f)) << "no count runs once it is over";

    // Collapsing puts the remembered value back to 0. That makes the same 123.9 a new value after
    // the next Expand, with a second sound and a count from 0.
    ally.Collapse();
    EXPECT_FLOAT_EQ(ally.PreAttack(), 0);
    ally.Expand();
    Platform::Tween again = ally.UpdateAttack(123.9f);
    EXPECT_TRUE(again.IsActive());
    EXPECT_EQ(Sounds("SD_SCORE"), 2u);
    t.Step(2);
    EXPECT_LT(std::stoi(Text(ally.Attack)), 123) << "counts up from 0 again";
    t.Stepper().StepSeconds(0.6);
    EXPECT_EQ(Text(ally.Attack), "123");
}

// The row shows a buff only if its record has an icon, and each item's label follows its buff. The
// test goes through binding, attaching, the limits of the label, single removals and the clearing
// of the whole row.
TEST_F(BattleUnitsTest, TheBuffRowShowsDisplayedBuffsWithTheirRoundsFromTwoToNinetyNine) {
    G::Member& caster = buffs.battle.Ally(BuffBattle::Unit("caster"));
    G::Member& target = buffs.battle.Enemy(BuffBattle::Unit("target"));
    BattleEnemy& enemy = Make<BattleEnemy>(BattleEnemy::Path);
    // A buff held before the binding shows at once.
    auto early = BuffBattle::Record("WarCry", {}, "Early");
    // The icon is what makes this buff count as displayed; the "Hidden" record below gets none.
    early->Icon("3");
    buffs.Attach(early, target, caster);
    enemy.SetupMember(target.SharedFromThis());
    ASSERT_EQ(enemy.BuffList->Items().size(), 1u);

    auto shown = BuffBattle::Record("WarCry", {}, "Shown");
    shown->Icon("5");
    auto hidden = BuffBattle::Record("WarCry", {}, "Hidden");
    const auto buff = buffs.Attach(shown, target, caster);
    buffs.Attach(hidden, target, caster);
    // This is a copy of the row's list, so it does not change with the row and is read again after
    // the removals.
    std::vector<BuffItem*> items = enemy.BuffList->Items();
    ASSERT_EQ(items.size(), 2u) << "a buff without an icon is not shown";
    BuffItem& item = *items[1];
    EXPECT_EQ(item.Buff(), buff);

    struct Case {
        int32_t rounds;
        const char* text;
    };
    // The values sit on both sides of each limit: 1 and 2 at the lower end, 99 and 100 at the
    // upper.
    for (const Case& c : {Case{1, ""}, Case{2, "2"}, Case{57, "57"}, Case{99, "99"}, Case{100, ""}, Case{999, ""}}) {
        SCOPED_TRACE(c.rounds);
        // No frame is stepped before the label is read: the change event rewrites the text within
        // this call.
        buff->RoundsRemain(c.rounds);
        EXPECT_EQ(Text(item.RoundText), c.text);
    }

    // The hidden buff's removal looks for nothing and leaves the row as it is.
    target.ClearBuff(hidden);
    EXPECT_EQ(enemy.BuffList->Items().size(), 2u);
    target.ClearBuff(shown);
    buffs.battle.Play();
    t.Step();
    items = enemy.BuffList->Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Buff()->BuffInfo()->Name(), "Early");
    // The event is raised directly on the member. It empties the row, including the early buff
    // that no ClearBuff has named.
    target.BuffClear.Raise(target);
    t.Step();
    EXPECT_TRUE(enemy.BuffList->Items().empty());
}

// The pulse scales the badge, which is the parent of the round text, so both are watched: the text
// for the number and the parent for the scale.
TEST_F(BattleUnitsTest, TheRoundBadgePulsesWhileOneRoundIsLeftAndNeverShowsANegativeNumber) {
    G::Member& member = buffs.battle.Enemy(BuffBattle::Unit("enemy"));
    BattleEnemy& enemy = Make<BattleEnemy>(BattleEnemy::Path);
    // Set before the binding, so the "2" below comes from SetupMember and not from a change event.
    member.Movement()->RoundRemain(2);
    enemy.SetupMember(member.SharedFromThis());
    t.Step();
    Node& badge = *enemy.Round->GetNode().Parent();
    EXPECT_EQ(Text(enemy.Round), "2");
    EXPECT_FALSE(enemy.IsRoundPulsing());

    // The number is stored first and the event raised after it, so that a listener reading the
    // member sees the new number.
    auto rounds = [&](int32_t n) {
        member.Movement()->RoundRemain(n);
        member.RoundRemainChanged.Raise(member);
    };
    rounds(1);
    EXPECT_EQ(Text(enemy.Round), "1");
    EXPECT_TRUE(enemy.IsRoundPulsing());
    // The pulse is near its peak after 0.3 s and back down after 0.6 s. A pulse begun anew by the
    // repeated 1 at 0.3 s would be near its peak at the second reading.
    t.Stepper().StepSeconds(0.3);
    EXPECT_GT(badge.LocalScale().x, 1.3f);
    rounds(1);
    EXPECT_TRUE(enemy.IsRoundPulsing()) << "one pulse, not a second";
    t.Stepper().StepSeconds(0.3);
    EXPECT_LT(badge.LocalScale().x, 1.2f) << "and back";

    // Leaving the last round stops the pulse and sets the scale back to 1 at once; no frame passes
    // before the check.
    rounds(0);
    EXPECT_FALSE(enemy.IsRoundPulsing());
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);
    EXPECT_EQ(Text(enemy.Round), "0");
    rounds(-2);
    EXPECT_EQ(Text(enemy.Round), "0");
    // Half a second more shows that no leftover pulse moves the badge again.
    t.Stepper().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);
}

// Damage reaches the bar without a call on the card: 1000 less 250 reads 750 once the bar has had
// 0.45 s. The second half binds a card in a PVP battle, where neither the bar nor the badge may be
// visible.
TEST_F(BattleUnitsTest, TheHPBarFollowsTheMemberAndTheArenaHidesBarAndBadge) {
    G::Member& member = buffs.battle.Enemy(BuffBattle::Unit("enemy", 1000));
    BattleEnemy& enemy = Make<BattleEnemy>(BattleEnemy::Path);
    enemy.SetupMember(member.SharedFromThis());
    t.Step();
    EXPECT_FLOAT_EQ(enemy.HPBar->Max(), 1000);
    EXPECT_FLOAT_EQ(enemy.HPBar->Progress(), 1000);
    // ActiveInHierarchy also takes the parents into account, so the checks hold whether the bar
    // itself or a node above it is switched off.
    EXPECT_TRUE(enemy.HPBar->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(enemy.Round->GetNode().ActiveInHierarchy());
    member.HP().TakeDamage(250);
    t.Stepper().StepSeconds(0.45);
    EXPECT_FLOAT_EQ(enemy.HPBar->Progress(), 750);

    G::Testing::UnitBattle arena(G::BattleType::PVP);
    G::Member& rival = arena.Enemy(BuffBattle::Unit("rival"));
    BattleEnemy& card = Make<BattleEnemy>(BattleEnemy::BossPath);
    card.SetupMember(rival.SharedFromThis());
    t.Step();
    EXPECT_FALSE(card.HPBar->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(card.Round->GetNode().ActiveInHierarchy());
}

// Image 1 with quality 2 has its sprites, while 987654 with 99 has none. The head then becomes an
// opaque patch darker than white, whose channels would add up to 3, and the border becomes fully
// transparent.
TEST_F(BattleUnitsTest, AFigureTheBundleLacksShowsAPlainStandInNotAWhiteBox) {
    auto known = Hero(0);
    known->ImageId(1);
    known->Quality(2);
    auto unknown = Hero(0);
    unknown->ImageId(987654);
    unknown->Quality(99);
    BattleAlly& shown = Make<BattleAlly>(BattleAlly::Path);
    shown.SetupMember(buffs.battle.Ally(known).SharedFromThis());
    BattleAlly& missing = Make<BattleAlly>(BattleAlly::Path);
    missing.SetupMember(buffs.battle.Ally(unknown).SharedFromThis());
    BattleEnemy& card = Make<BattleEnemy>(BattleEnemy::Path);
    card.SetupMember(buffs.battle.Enemy(unknown).SharedFromThis());

    ASSERT_NE(shown.HeadImage->sprite(), nullptr);
    EXPECT_EQ(shown.HeadImage->color, (Platform::Color{1, 1, 1, 1}));
    ASSERT_NE(shown.BorderImage->sprite(), nullptr);
    // Ally and enemy are checked through their common base, so both kinds of card must treat
    // missing art alike.
    for (BattleUnit* unit : std::initializer_list<BattleUnit*>{&missing, &card}) {
        EXPECT_EQ(unit->HeadImage->sprite(), nullptr);
        const Platform::Color head = unit->HeadImage->color;
        EXPECT_FLOAT_EQ(head.a, 1);
        EXPECT_LT(head.r + head.g + head.b, 2.f) << "darker than white";
        EXPECT_EQ(unit->BorderImage->sprite(), nullptr);
        EXPECT_FLOAT_EQ(unit->BorderImage->color.a, 0) << "no frame drawn";
    }
}

// Follows two record items on one timeline. The first appears at 0 s, the second at 0.25 s; the
// readings fall at 0.15, 0.25, 0.6, 0.9, 1.1 and 1.4 s, and by the last one both items are gone.
TEST_F(BattleUnitsTest, AReplayedRecordItemPopsUpRisesFadesAndGoes) {
    G::Member& member = buffs.battle.Enemy(BuffBattle::Unit("rival"));
    BattleEnemy& enemy = Make<BattleEnemy>(BattleEnemy::Path);
    enemy.SetupMember(member.SharedFromThis());
    t.Step();
    // Taken before the item exists: a new child is appended, so this count is also its index.
    const size_t children = enemy.GetNode().ChildCount();
    enemy.ShowDestroyRecord(std::make_shared<G::DestroyRecordItem>(1200, 3, 4));
    ASSERT_EQ(enemy.GetNode().ChildCount(), children + 1);
    Node& item = enemy.GetNode().Child(children);
    EXPECT_TRUE(item.ActiveSelf());
    Platform::RectTransform& rect = Platform::RectTransform::Of(item);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 20);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 0);
    // The reference turns empty when the node is destroyed, unlike `rect`, which is therefore read
    // only after the reference has been checked.
    const Platform::Ref<Node> itemRef(item);

    t.Stepper().StepSeconds(0.15);
    EXPECT_GT(enemy.GetNode().LocalScale().x, 1.001f) << "the unit's punch";
    t.Stepper().StepSeconds(0.1);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 1);
    // A second item meanwhile completes the first punch at once and starts its own.
    enemy.ShowDestroyRecord(std::make_shared<G::DestroyRecordItem>(1300, 3, 5));
    t.Stepper().StepSeconds(0.35);
    EXPECT_NEAR(enemy.GetNode().LocalScale().x, 1, 1e-4) << "back at rest";
    t.Stepper().StepSeconds(0.3);
    ASSERT_TRUE(itemRef);
    // The item started at 20 and has risen by 30.
    EXPECT_NEAR(rect.anchoredPosition().y, 50, 0.5);
    t.Stepper().StepSeconds(0.2);
    EXPECT_FALSE(itemRef) << "gone once faded, about 1 s after it showed";
    t.Stepper().StepSeconds(0.3);
    EXPECT_EQ(enemy.GetNode().ChildCount(), children);
}

// Checks the subscriptions before and after the views are destroyed. They must exist first, or
// finding none afterwards would prove nothing.
TEST_F(BattleUnitsTest, AGoneUnitOrIconFollowsNothingOfItsMemberOrBuff) {
    G::Member& hero = buffs.battle.Ally(Hero(20));
    G::Member& foe = buffs.battle.Enemy(BuffBattle::Unit("foe"));
    BattleAlly& ally = Make<BattleAlly>(BattleAlly::Path);
    BattleEnemy& enemy = Make<BattleEnemy>(BattleEnemy::Path);
    ally.SetupMember(hero.SharedFromThis());
    enemy.SetupMember(foe.SharedFromThis());
    // Clear of the head, so the tap reaches it.
    Platform::RectTransform::Of(enemy.GetNode()).anchoredPosition({0, 300});
    int clicks = 0;
    ally.Click.AddListener([&](BattleUnit&) { ++clicks; });
    t.Step(2);
    EXPECT_TRUE(t.Tap("UIRoot/Field/Ally"));
    EXPECT_EQ(clicks, 1);

    auto record = BuffBattle::Record("WarCry", {}, "Shown");
    record->Icon("5");
    const auto buff = buffs.Attach(record, foe, hero);
    ASSERT_EQ(enemy.BuffList->Items().size(), 1u);
    BuffItem* item = enemy.BuffList->Items()[0];
    ASSERT_TRUE(buff->RemainRoundChanged.HasSubscribers());
    EXPECT_TRUE(hero.EnergyChanged.HasSubscribers());
    EXPECT_TRUE(foe.RoundRemainChanged.HasSubscribers());

    const Platform::Ref<BuffItem> itemRef(item);
    // The frame stepped after these calls lets the destruction finish before the events are
    // inspected.
    t.GetEngine().Destroy(ally.GetNode());
    t.GetEngine().Destroy(enemy.GetNode());
    t.Step();
    EXPECT_FALSE(itemRef) << "the icon went with its row";
    for (const G::Member* m : {&hero, &foe}) {
        EXPECT_FALSE(m->BuffAttached.HasSubscribers());
        EXPECT_FALSE(m->BuffDetached.HasSubscribers());
        EXPECT_FALSE(m->BuffClear.HasSubscribers());
    }
    EXPECT_FALSE(hero.EnergyChanged.HasSubscribers());
    EXPECT_FALSE(foe.RoundRemainChanged.HasSubscribers());
    EXPECT_FALSE(buff->RemainRoundChanged.HasSubscribers());

    // The member goes on; nothing of it reaches the gone views.
    hero.Energy().BaseValue(5);
    foe.HP().TakeDamage(10);
    foe.RoundRemainChanged.Raise(foe);
    buff->RoundsRemain(4);
    buffs.Attach(record, hero, foe);
    t.Step(3);
}

}  // namespace
