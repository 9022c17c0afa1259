/*
 * Tests the base Buff through a real Member: generic attribute keys, stacking on refresh, round
 * counting and removal, then the registry's choice of class and the records built from design
 * rows. The attribute tests take a snapshot before the attach and compare it after the clear,
 * which must match exactly. Turns are simulated by telling the member that an action ended, and
 * the handler's call log shows in which order triggers and detaches ran.
 */
#include "battle/buffs/Buff.h"

#include <gtest/gtest.h>

#include <limits>
#include <typeinfo>

#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/buffs/BuffEventArgs.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/BuffRegistry.h"
#include "battle/director/TestBattle.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"
#include "dataengine/DataManage.h"
#include "model/account/ProviderManage.h"
#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;

// Leaves the implementation name unset, so Name stands in for it, and the trigger off. Names
// outside the catalogue, such as "Rage" or "Guard", therefore give a plain Buff.
Ptr<BuffInfo> Record(const std::string& name, BuffOverlay overlay, int32_t rounds,
                     std::initializer_list<std::pair<const char*, float>> values) {
    auto info = std::make_shared<BuffInfo>(BuffInfo::GENERIC_ID);
    info->Name(name);
    info->Overlay(overlay);
    info->Rounds(rounds);
    for (const auto& [k, v] : values) info->AdditionalValues().Set(k, v);
    return info;
}

// Without a speller the target attaches the buff to itself.
Ptr<AttachBuffAction> AttachOf(const Ptr<BuffInfo>& info, Member* target, Member* speller = nullptr) {
    auto action = std::make_shared<AttachBuffAction>();
    action->Actor(speller ? speller : target);
    action->Buff(info);
    action->Target(target);
    return action;
}

// One member in a team of its own, with a director current for the buffs' own actions.
class Buffs : public ::testing::Test {
protected:
    void SetUp() override {
        auto monster = std::make_shared<MonsterInfo>();
        monster->Name("target");
        monster->HP(1000);
        monster->PhysicsAttack(100);
        monster->MagicAttack(80);
        monster->PhysicsDefense(30);
        monster->MagicDefense(20);
        // Rates that floats hold exactly, so adding and taking back a buff restores them bit for bit.
        monster->PhysicsCriticalRate(0.125f);
        monster->MagicCriticalRate(0.25f);
        monster->PhysicsDodgeRate(0.0625f);
        monster->MagicDodgeRate(0.0625f);
        member = team.AddMember(monster);
        // Lets the buffs' own actions finish within the call that starts them, so a test can read
        // the result right after NoticeEndAction.
        handler->cards->instant = true;
        director = Testing::TestDirector::Make(handler);
    }
    void TearDown() override { director->Dispose(); }

    // The attributes that the generic keys can reach. The defaulted comparison is exact for every
    // field, so even the smallest remainder left by a detach is noticed; a new generic key needs
    // its attribute added here and in Read().
    struct Stats {
        float hpGain, hpValue, patk, pscale, pcrit, phit, pdef, pdefScale, pdodge;
        float matk, mscale, mcrit, mhit, mdef, mdefScale, mdodge, perGem;
        bool operator==(const Stats&) const = default;
    };
    // Fills the fields by position, so this order has to follow the declarations in Stats; a swap
    // would still compile, as they are all floats.
    Stats Read() const {
        Member& m = *member;
        return {m.HP().Gain(),
                m.HP().HPValue(),
                m.PhysicsAttack().Gain(),
                m.PhysicsAttack().Scale(),
                m.PhysicsAttack().CriticalRate(),
                m.PhysicsAttack().HitRate(),
                m.PhysicsDefense().Gain(),
                m.PhysicsDefense().Scale(),
                m.PhysicsDefense().DodgeRate(),
                m.MagicAttack().Gain(),
                m.MagicAttack().Scale(),
                m.MagicAttack().CriticalRate(),
                m.MagicAttack().HitRate(),
                m.MagicDefense().Gain(),
                m.MagicDefense().Scale(),
                m.MagicDefense().DodgeRate(),
                m.PerDestroyEnergy()};
    }

    Team team{Side::Ally};
    Ptr<Member> member;
    Ptr<Testing::TestBattleHandler> handler = std::make_shared<Testing::TestBattleHandler>();
    Ptr<Testing::TestDirector> director;
};

// Attaches one record with the generic keys together and checks that each reaches its own
// attribute. "ATK_Critical" goes to both attacks: 0.125 + 0.25 + 0.5 = 0.875 for the physical one
// and 0.25 + 0.125 + 0.5 = 0.875 for the magic one.
TEST_F(Buffs, GenericKeysAreAddedOnAttachAndTakenBackOnDetach) {
    const Stats before = Read();
    auto info = Record("All", BuffOverlay::None, 3,
                       {{"HP", 100},
                        {"ATK_Physical", 50},
                        {"ATK_Physical_Scale", 0.5f},
                        {"ATK_Physical_Critical", 0.25f},
                        {"HIT_Physical_Rate", 0.125f},
                        {"DEF_Physical", 7},
                        {"DEF_Physical_Scale", 0.25f},
                        {"DOG_Physical_Rate", 0.5f},
                        {"ATK_Magic", 9},
                        {"ATK_Magic_Scale", -0.5f},
                        {"ATK_Magic_Critical", 0.125f},
                        {"HIT_Magic_Rate", -0.25f},
                        {"DEF_Magic", 11},
                        {"DEF_Magic_Scale", 0.75f},
                        {"DOG_Magic_Rate", 0.25f},
                        {"ATK_Critical", 0.5f},
                        {"Per_Destroy_Energy", 2},
                        {"Buff_RD", 3}});
    int attached = 0;
    member->BuffAttached.Subscribe([&](Member&, const BuffEventArgs&) { ++attached; });
    member->AttachBuff(AttachOf(info, member.get()));
    EXPECT_EQ(attached, 1);
    const Stats on = Read();
    EXPECT_FLOAT_EQ(on.hpGain, 100);
    // "HP" raises the current hit points along with the gain: 1000 + 100.
    EXPECT_FLOAT_EQ(on.hpValue, 1100);
    EXPECT_FLOAT_EQ(on.patk, 50);
    EXPECT_FLOAT_EQ(on.pscale, 1.5f);
    EXPECT_FLOAT_EQ(on.pcrit, 0.875f);
    EXPECT_FLOAT_EQ(on.phit, 1.125f);
    EXPECT_FLOAT_EQ(on.pdef, 7);
    EXPECT_FLOAT_EQ(on.pdefScale, 1.25f);
    EXPECT_FLOAT_EQ(on.pdodge, 0.5625f);
    EXPECT_FLOAT_EQ(on.matk, 9);
    EXPECT_FLOAT_EQ(on.mscale, 0.5f);
    EXPECT_FLOAT_EQ(on.mcrit, 0.875f);
    EXPECT_FLOAT_EQ(on.mhit, 0.75f);
    EXPECT_FLOAT_EQ(on.mdef, 11);
    EXPECT_FLOAT_EQ(on.mdefScale, 1.75f);
    EXPECT_FLOAT_EQ(on.mdodge, 0.3125f);
    // The energy for a gem starts at 1, so adding 2 gives 3.
    EXPECT_FLOAT_EQ(on.perGem, 3);

    // Detach takes back what Attach added even when the record changed since.
    info->AdditionalValues().Set("ATK_Physical", 80);
    member->ClearBuff(info);
    EXPECT_TRUE(member->Buffs().empty());
    EXPECT_EQ(Read(), before);
}

// Attaches one shared record 101 times. The attributes must stay as the first attach set them,
// whatever the stacking rule does to the rounds and the held values.
TEST_F(Buffs, RefreshesNeverLeaveARemainderOrTouchTheSharedRecord) {
    struct Case {
        BuffOverlay overlay;
        int32_t rounds;   // rounds left after 100 refreshes of a 3-round record
        float heldValue;  // the held record's "Buff_Value" then
    };
    // Merge adds up: 3 + 100 x 3 = 303 rounds and 10 + 100 x 10 = 1010. PreferGreat compares equal
    // values and stays at 10, and the other two take the new record as it is.
    const Case cases[] = {
        {BuffOverlay::None, 3, 10},
        {BuffOverlay::Merge, 303, 1010},
        {BuffOverlay::PreferGreat, 3, 10},
        {BuffOverlay::Custom, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.overlay));
        const Stats before = Read();
        // One record, as a spell shares its buff record between all of its attaches.
        auto shared = Record("Rage", c.overlay, 3, {{"ATK_Physical", 50}, {"HP", 100}, {"Buff_Value", 10}});
        member->AttachBuff(AttachOf(shared, member.get()));
        const Stats on = Read();
        for (int i = 0; i < 100; ++i) member->AttachBuff(AttachOf(shared, member.get()));
        // A refresh changes the buff's record and rounds but applies no attribute again, not even
        // under Merge.
        EXPECT_EQ(Read(), on);
        ASSERT_EQ(member->Buffs().size(), 1u);
        const auto& buff = member->Buffs()[0];
        EXPECT_EQ(buff->RoundsRemain(), c.rounds);
        EXPECT_FLOAT_EQ(buff->BuffInfo()->BuffValue(), c.heldValue);
        // The shared record is both the old and the new side of the first refresh. Summing into it
        // directly would change the spell's values for its later attaches, so the sums have to go
        // into a copy.
        EXPECT_FLOAT_EQ(shared->BuffValue(), 10);
        EXPECT_FLOAT_EQ(shared->GetAddtionalValue("ATK_Physical", 0), 50);
        member->ClearBuff(shared);
        EXPECT_EQ(Read(), before);
    }
}

// Follows one held buff through three refreshes in a row, where each rule starts from what the one
// before has left. The outcome is decided by the rule of the arriving record, not by that of the
// held one.
TEST_F(Buffs, StackingRulesOfARefresh) {
    auto first = Record("Guard", BuffOverlay::Merge, 3, {{"Buff_Value", 10}, {"Buff_Value1", 4}, {"Buff_RD", 3}});
    member->AttachBuff(AttachOf(first, member.get()));
    auto merge = Record("Guard", BuffOverlay::Merge, 2, {{"Buff_Value", 10}, {"Only_New", 1}, {"Buff_RD", 2}});
    member->AttachBuff(AttachOf(merge, member.get()));
    // The same object is read to the end of the test, because a refresh updates the held buff and
    // does not replace it.
    auto held = member->GetBuff("Guard");
    // Merge adds the rounds, 3 + 2 = 5, and the values by key, 10 + 10 = 20. A key that is new
    // keeps its own value.
    EXPECT_EQ(held->RoundsRemain(), 5);
    EXPECT_FLOAT_EQ(held->BuffInfo()->BuffValue(), 20);
    EXPECT_FLOAT_EQ(held->BuffInfo()->GetAddtionalValue("Only_New", 0), 1);
    EXPECT_FLOAT_EQ(held->BuffInfo()->GetAddtionalValue("Buff_RD", 0), 2);  // special keys are not stacked
    // The action now points to the new record while the buff works with the stacked copy, so
    // BuffAction()->Buff() and BuffInfo() differ after a Merge.
    EXPECT_EQ(held->BuffAction()->Buff(), merge);
    EXPECT_FLOAT_EQ(merge->BuffValue(), 10);

    auto great = Record("Guard", BuffOverlay::PreferGreat, 4, {{"Buff_Value", 15}, {"Other", -1}});
    member->AttachBuff(AttachOf(great, member.get()));
    // The greater value wins for the keys but not for the rounds: the new 4 replace the 5 still
    // left.
    EXPECT_EQ(held->RoundsRemain(), 4);
    // Compared with the stacked 20 and not with the 10 of the last record attached, so the greater
    // of 15 and 20 stays.
    EXPECT_FLOAT_EQ(held->BuffInfo()->BuffValue(), 20);
    // A key the held record lacks counts as 0 in the comparison, so a new negative value ends up
    // as 0.
    EXPECT_FLOAT_EQ(held->BuffInfo()->GetAddtionalValue("Other", 9), 0);        // max with the old record's 0
    EXPECT_FLOAT_EQ(held->BuffInfo()->GetAddtionalValue("Buff_Value1", 9), 9);  // only the old one had it

    auto none = Record("Guard", BuffOverlay::None, 1, {{"Buff_Value", 1}});
    member->AttachBuff(AttachOf(none, member.get()));
    EXPECT_EQ(held->RoundsRemain(), 1);
    // Under None no copy is made: the buff works with the new record itself, and the earlier
    // stacking is dropped.
    EXPECT_EQ(held->BuffInfo(), none);
    EXPECT_EQ(member->Buffs().size(), 1u);
}

// Design counts reach the int32 limits (Buff_RD is clamped into int32): merged rounds and the
// count-down saturate instead of wrapping into a buff that ends at once or never.
TEST_F(Buffs, RoundCountsAtTheInt32LimitsSaturate) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t rounds;
        bool twice;         // merged with a second record of the same count
        int32_t afterTurn;  // rounds left after one turn; 0: gone
    };
    // Twice the maximum and twice (maximum / 2 + 1) both pass the limit, the second by exactly 1:
    // 1073741824 x 2 = 2147483648. Both stop at the maximum, and one turn leaves one less. The
    // minimum cannot be counted down without wrapping to a huge positive number, so it has to end
    // the buff.
    const Case cases[] = {{kMax, true, kMax - 1}, {kMax / 2 + 1, true, kMax - 1}, {kMin, false, 0}};
    auto turn = MemberAction::CreateWaitAction(member.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        auto record = Record("Ward", BuffOverlay::Merge, c.rounds, {});
        member->AttachBuff(AttachOf(record, member.get()));
        // The second record is a separate object of the same name, which makes this attach a Merge
        // of the two counts.
        if (c.twice) member->AttachBuff(AttachOf(Record("Ward", BuffOverlay::Merge, c.rounds, {}), member.get()));
        auto held = member->GetBuff("Ward");
        ASSERT_NE(held, nullptr);
        member->NoticeEndAction(turn);
        if (c.afterTurn > 0) {
            ASSERT_EQ(member->GetBuff("Ward"), held);
            EXPECT_EQ(held->RoundsRemain(), c.afterTurn);
            // Removes the survivor, or the next case would merge its rounds into this one.
            held->Clear();
        } else {
            EXPECT_EQ(member->GetBuff("Ward"), nullptr);
        }
    }
}

// A turn of the target first triggers the buff, then takes off a round, and at 0 asks for the
// removal. With 2 rounds the buff thus triggers twice, the second time in the very turn that ends
// it.
TEST_F(Buffs, RoundsCountTheTargetsTurnsAndTheLastOneRemovesTheBuff) {
    auto poison = Record("Poison", BuffOverlay::None, 2, {});
    poison->CanTrigger(true);
    member->AttachBuff(AttachOf(poison, member.get()));
    int detached = 0;
    member->BuffDetached.Subscribe([&](Member&, const BuffEventArgs&) { ++detached; });
    auto buff = member->GetBuff(poison);
    ASSERT_NE(buff, nullptr);
    std::vector<int32_t> rounds;
    // Subscribed after the attach, so the starting count is not in the list and it holds just the
    // countdown 1, 0.
    buff->RemainRoundChanged.Subscribe([&](const Buff& b) { rounds.push_back(b.RoundsRemain()); });

    auto turn = MemberAction::CreateWaitAction(member.get());
    member->NoticeEndAction(turn);
    EXPECT_EQ(handler->cards->calls, (std::vector<std::string>{"trigger"}));
    EXPECT_EQ(buff->RoundsRemain(), 1);
    // A unique-skill attack is no turn.
    auto skill = SpellInfo::CreateHealingSpell(1, 0, 0);
    // The Active trigger type is what marks the attack as a unique skill; ending it must neither
    // trigger the buff nor use up a round.
    skill->TriggerType(TriggerType::Active);
    auto unique = std::make_shared<AttackAction>();
    unique->Actor(member.get());
    unique->SpellInfo(skill);
    member->NoticeEndAction(unique);
    EXPECT_EQ(buff->RoundsRemain(), 1);

    member->NoticeEndAction(turn);
    // The detach comes after the last trigger. In the other order the final round would be lost.
    EXPECT_EQ(handler->cards->calls, (std::vector<std::string>{"trigger", "trigger", "detach"}));
    EXPECT_TRUE(buff->IsCleared());
    EXPECT_EQ(member->GetBuff(poison), nullptr);
    EXPECT_EQ(detached, 1);
    // The change to 0 is announced too, so a listener sees the buff run out before it is gone.
    EXPECT_EQ(rounds, (std::vector<int32_t>{1, 0}));
    // Cleared once only.
    buff->Clear();
    EXPECT_EQ(handler->cards->calls.size(), 3u);

    // Zero rounds: attached, and gone after the first turn.
    auto flash = Record("Flash", BuffOverlay::None, 0, {});
    // The rounds are checked at the end of a turn and not on attach, so a record of 0 rounds still
    // lasts through one turn.
    member->AttachBuff(AttachOf(flash, member.get()));
    ASSERT_NE(member->GetBuff(flash), nullptr);
    member->NoticeEndAction(turn);
    EXPECT_EQ(member->GetBuff(flash), nullptr);
}

// Compares the exact type, since a dynamic_cast to Buff would succeed for a derived class as well.
bool IsBaseBuff(const Ptr<Buff>& buff) {
    const Buff& b = *buff;
    return typeid(b) == typeid(Buff);
}

// A class of its own that the factory can return, told apart from Buff by its type alone.
class MarkedBuff : public Buff {
public:
    using Buff::Buff;
};

// Uses a registry of its own, so the catalogue stays as it is. The target is null throughout
// because the buffs are created here but not attached.
TEST(BuffRegistry, ClassesByFullNameAndTheBaseForTheRest) {
    EXPECT_EQ(BuffRegistry::FullName("Stun"), "Zentro.Glimmark.Buffs.StunBuff");
    BuffRegistry registry;
    registry.Add(BuffRegistry::FullName("Marked"),
                 [](const Ptr<AttachBuffAction>& a) { return std::make_shared<MarkedBuff>(a); });
    EXPECT_TRUE(registry.Contains("Zentro.Glimmark.Buffs.MarkedBuff"));
    auto marked = Record("Marked", BuffOverlay::None, 1, {});
    EXPECT_NE(dynamic_cast<MarkedBuff*>(registry.Create(AttachOf(marked, nullptr)).get()), nullptr);
    // The implementation name selects the class; the Name only stands in when there is none.
    auto other = Record("Marked", BuffOverlay::None, 1, {});
    // "Other" has no entry, and the registered Name is not tried as a second choice, so the result
    // is the base class.
    other->AssemblyType("Other");
    auto byOther = registry.Create(AttachOf(other, nullptr));
    EXPECT_TRUE(IsBaseBuff(byOther));
    auto unnamed = Record("", BuffOverlay::None, 1, {});
    // The reverse case: the implementation name is registered, but the empty Name already rules
    // the lookup out.
    unnamed->AssemblyType("Marked");
    auto byUnnamed = registry.Create(AttachOf(unnamed, nullptr));
    EXPECT_TRUE(IsBaseBuff(byUnnamed));

    // A name the catalogue does not hold gives the base class.
    auto buff = Buff::CreateBuff(AttachOf(Record("Unknown", BuffOverlay::None, 1, {}), nullptr));
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(IsBaseBuff(buff));
    // Special keys are matched by their full name and not by the "Buff" they begin with:
    // "Buff_Value" begins with it too and is still an ordinary value.
    EXPECT_TRUE(Buff::IsSpecialKey("Buff_Target_Level"));
    EXPECT_TRUE(Buff::IsSpecialKey("Buff"));
    EXPECT_FALSE(Buff::IsSpecialKey("Buff_Value"));
}

// The records of the design fixture's skill buffs (testdata/README.md).
class BuffRecords : public ::testing::Test {
protected:
    // The records are looked up through process-wide managers, so the fixture saves the provider's
    // current data manager before putting its own in place and then loads the design tables into
    // it.
    void SetUp() override {
        auto* pm = Model::ProviderManage::SharedInstance();
        savedData_ = pm->DataManage();
        pm->DataManage(&dm());
        dm().GameInfo()->RegenGameData(*Model::Testing::FixtureCollection());
    }
    // The data manager outlives the test, so its tables are emptied again before the saved one
    // goes back; otherwise later tests would find these rows.
    void TearDown() override {
        dm().GameInfo()->RegenGameData(Model::GameCollection());
        Model::ProviderManage::SharedInstance()->DataManage(savedData_);
    }
    static DataEngine::DataManage& dm() { return DataEngine::DataManage::SharedInstance(); }

private:
    Model::IDataManage* savedData_ = nullptr;
};

// Reads the same parameters at two levels, first with rows for the id and then without. At level 2
// the rounds are 2 + 2 x 1 = 4 and the value is 10 + 2 x 5 = 20.
TEST_F(BuffRecords, DesignRowsAndParametersAtTheSpellsLevel) {
    StepValueMap params;
    params.Set("Buff", StepValue(2, 0));
    params.Set("Buff_RD", StepValue(2, 1));
    params.Set("Buff_Target", StepValue(1.9f, 0));
    params.Set("Buff_Value", StepValue(10, 5));

    auto poison = BuffInfo::CreateBuffInfo(2, 2, params);
    EXPECT_EQ(poison->Id(), 2);
    EXPECT_EQ(poison->Name(), "Poison");
    EXPECT_TRUE(poison->CanTrigger());
    EXPECT_EQ(poison->Overlay(), BuffOverlay::PreferGreat);
    EXPECT_EQ(poison->Icon(), "3");
    EXPECT_EQ(poison->Rounds(), 4);
    // No rate was given, so a record with a row takes the default of 1.
    EXPECT_FLOAT_EQ(poison->Rate(), 1);
    // 1.9 is cut to 1, not rounded to 2.
    EXPECT_EQ(poison->MaxTargets(), 1);
    EXPECT_EQ(poison->MaxAttachLevel(), 0);
    EXPECT_FLOAT_EQ(poison->BuffValue(), 20);
    EXPECT_FLOAT_EQ(poison->GetAddtionalValue("Buff", 0), 2);

    params.Set("Buff_Icon", StepValue(12, 3));
    auto stun = BuffInfo::CreateBuffInfo(1, 1, params);
    // At level 1 the step would make it 15, but the icon takes the base alone.
    EXPECT_EQ(stun->Icon(), "12");
    EXPECT_TRUE(stun->Display());
    // Without the icon parameter the row's own image counts, and this row has none to show.
    EXPECT_FALSE(BuffInfo::CreateBuffInfo(1, 1, StepValueMap())->Display());

    // No row: a bare record that never lands, with the parameters all the same.
    auto bare = BuffInfo::CreateBuffInfo(99, 1, params);
    EXPECT_EQ(bare->Id(), 99);
    EXPECT_TRUE(bare->Name().empty());
    // "Buff_RD" would give 2 + 1 = 3 here. Without a row the parameters go into the value map
    // alone, so Rounds, Rate and Icon keep the defaults of a new record, while "Buff_Value" reads
    // 10 + 5 = 15.
    EXPECT_EQ(bare->Rounds(), 1);
    EXPECT_FLOAT_EQ(bare->Rate(), 0);
    EXPECT_EQ(bare->Overlay(), BuffOverlay::None);
    EXPECT_FALSE(bare->Display());
    EXPECT_FLOAT_EQ(bare->BuffValue(), 15);
}

}  // namespace
}  // namespace Zentro::Glimmark
