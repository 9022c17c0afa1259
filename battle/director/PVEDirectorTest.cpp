#include "battle/director/PVEDirector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "battle/DestroyRecord.h"
#include "battle/DestroyScore.h"
#include "battle/RandomHelper.h"
#include "battle/SeededRandomSource.h"
#include "battle/director/TestScene.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Testing::Hero;
using Testing::Unique;

// A unique spell that needs no energy and heals its caster only.
Ptr<SpellInfo> FreeSelfHeal() {
    auto spell = Unique("Nothing", 0, 0);
    spell->AttackRange(AttackRange::Self);
    spell->TargetSide(Side::Ally);
    spell->SpellType(SpellType::Healing);
    return spell;
}

Ptr<MonsterInfo> Enemy(const char* name, Element element, float hp, float attack) {
    auto m = std::make_shared<MonsterInfo>();
    m->Name(name);
    m->Element(element);
    m->HP(hp);
    m->PhysicsAttack(attack);
    m->Spells().push_back(SpellInfo::CreateEnemyAttack(DamageType::Physics));
    return m;
}

class PveBattle : public ::testing::Test {
protected:
    void SetUp() override {
        director = std::static_pointer_cast<PVEDirector>(Director::CreatePVEDirector(scene, nullptr));
    }
    void TearDown() override {
        scene->Drain(*director);
        director->Dispose();
    }

    Ptr<Member> AddHero(Ptr<MonsterInfo> m) { return director->PlayerTeam()->AddMember(m); }
    Ptr<Stage> AddStage(std::initializer_list<Ptr<MonsterInfo>> enemies) {
        auto stage = std::make_shared<Stage>();
        for (const auto& m : enemies) stage->EnemyTeam()->AddMember(m);
        director->Stages().push_back(stage);
        return stage;
    }
    bool Run(int32_t maxTicks = 20000) {
        return scene->RunUntil(
            *director, [this] { return director->IsEnded(); }, maxTicks);
    }
    int32_t AttacksBy(const Member& m, const std::string& spell) const {
        int32_t n = 0;
        for (const auto& [actor, name] : scene->tracingCards->attackers) n += actor == &m && name == spell;
        return n;
    }

    SeededRandomSource random{20261229};
    RandomHelper::Scope randomScope{&random};
    Ptr<Testing::TestScene> scene = std::make_shared<Testing::TestScene>();
    Ptr<PVEDirector> director;
};

TEST(PveDirectorFactory, ANullRendererIsRefusedAndNothingBecomesCurrent) {
    auto before = Director::Current();
    try {
        Director::CreatePVEDirector(nullptr, nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "renderer");
    }
    EXPECT_EQ(Director::Current(), before);
    auto scene = std::make_shared<Testing::TestScene>();
    auto config = std::make_shared<PuzzleConfig>();
    auto d = Director::CreatePVEDirector(scene, config);
    EXPECT_EQ(Director::Current(), d);
    EXPECT_EQ(d->BattleType(), BattleType::PVE);
    ASSERT_NE(std::dynamic_pointer_cast<PVEDirector>(d), nullptr);
    d->Dispose();
}

TEST_F(PveBattle, ABotWinsTwoStagesAndEachGemPhaseLastsTenSecondsFromTheFirstKeptSwap) {
    auto fire = AddHero(Hero("fire", Element::Fire, 3000, 60));
    auto water = AddHero(Hero("water", Element::Water, 3000, 60));
    AddHero(Hero("light", Element::Light, 3000, 60));
    AddStage({Enemy("imp", Element::Fire, 300, 20), Enemy("imp", Element::Water, 300, 20)});
    AddStage({Enemy("ogre", Element::Nature, 600, 30)});

    director->Action();
    // Without a swap the round waits in its opening.
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return director->IsIdle(); }, 10));
    for (int i = 0; i < 1000; ++i) scene->Tick(*director);
    EXPECT_TRUE(director->IsIdle());
    EXPECT_EQ(scene->Count("BeginPuzzle"), 0);

    scene->bot = true;
    ASSERT_TRUE(Run());
    EXPECT_EQ(director->Winner(), Side::Ally);
    EXPECT_EQ(scene->Count("BeginStage"), 2);
    EXPECT_EQ(scene->Count("NextStageAnimation"), 1);
    EXPECT_EQ(scene->Count("EndBattle"), 1);
    ASSERT_GE(scene->Count("BeginPuzzle"), 2);
    for (int32_t n = 0; n < scene->Count("EndPuzzle"); ++n)
        EXPECT_EQ(scene->TimeOf("EndPuzzle", n) - scene->TimeOf("BeginPuzzle", n), PVEDirector::PuzzleDuration);
    // The action phase waits for the final-attack animation; heroes act before the enemies.
    EXPECT_GT(scene->IndexOf("BeginTeamAction"), scene->IndexOf("FinalAttack"));
    EXPECT_FALSE(director->PlayerDestroyRecord()->IsEmpty());
    EXPECT_GT(AttacksBy(*fire, "Gem") + AttacksBy(*water, "Gem"), 0);
    EXPECT_FALSE(director->PlayerTeam()->IsAllDead());
}

TEST_F(PveBattle, StrongEnemiesWinAtTheFirstStage) {
    AddHero(Hero("fire", Element::Fire, 200, 5));
    AddStage({Enemy("dragon", Element::Dark, 1e6f, 400)});
    AddStage({Enemy("never", Element::Dark, 10, 1)});
    scene->bot = true;
    director->Action();
    ASSERT_TRUE(Run());
    EXPECT_EQ(director->Winner(), Side::Enemy);
    EXPECT_TRUE(director->PlayerTeam()->IsAllDead());
    EXPECT_EQ(scene->Count("BeginStage"), 1);
    EXPECT_EQ(scene->Count("EndStage"), 1);
    EXPECT_EQ(scene->Count("EndBattle"), 1);
}

TEST_F(PveBattle, GemsChargeTheLivingHeroesOfTheirColourInTeamOrder) {
    auto first = AddHero(Hero("first", Element::Fire, 100, 1, Unique("u1", 1, 0)));
    auto dead = AddHero(Hero("dead", Element::Fire, 100, 1, Unique("u2", 10, 0)));
    auto second = AddHero(Hero("second", Element::Fire, 100, 1, Unique("u3", 10, 0)));
    auto water = AddHero(Hero("water", Element::Water, 100, 1, Unique("u4", 10, 0)));
    dead->Die();

    director->ChargeEnergy(static_cast<int32_t>(Element::Fire), 4);
    EXPECT_FLOAT_EQ(first->Energy().Value(), 1);
    EXPECT_FLOAT_EQ(dead->Energy().Value(), 0);
    EXPECT_FLOAT_EQ(second->Energy().Value(), 3);
    // No living hero of the colour: the gems are lost.
    director->ChargeEnergy(static_cast<int32_t>(Element::Nature), 5);
    director->ChargeEnergy(static_cast<int32_t>(Element::Fire), 0);
    EXPECT_FLOAT_EQ(water->Energy().Value(), 0);
    EXPECT_FLOAT_EQ(second->Energy().Value(), 3);
}

TEST_F(PveBattle, AutoBattleCastsTheUniqueSpellsInTurnThenDestroysAtRandom) {
    auto first = AddHero(Hero("first", Element::Fire, 5000, 50, Unique("Blaze", 5, 40)));
    auto second = AddHero(Hero("second", Element::Water, 5000, 50, Unique("Flood", 5, 40)));
    AddStage({Enemy("imp", Element::Dark, 2000, 10), Enemy("imp", Element::Light, 2000, 10)});
    AddStage({Enemy("ogre", Element::Nature, 2000, 10)});
    // Full energy from the start, so both can cast in the first round.
    first->Energy().Gain(5);
    second->Energy().Gain(5);

    director->StartAutoBattle();  // not idle yet: takes effect at the round begin
    EXPECT_EQ(scene->Count("DisablePuzzle"), 0);
    director->Action();
    const auto& attackers = scene->tracingCards->attackers;
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return !attackers.empty(); }, 10));
    // The second spell waits until the first one's animations are done.
    EXPECT_EQ(attackers.size(), 1u);
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("BeginTeamAction") == 1; }, 1000));
    const int32_t combos = director->PlayerDestroyScore()->Combo();
    ASSERT_GE(attackers.size(), 2u);
    EXPECT_EQ(attackers[0], std::make_pair(first.get(), std::string("Blaze")));
    EXPECT_EQ(attackers[1], std::make_pair(second.get(), std::string("Flood")));
    // Then the destroy, the attack values of both heroes and the final attack.
    EXPECT_EQ(scene->Count("UpdateAttack"), 2);
    EXPECT_LT(scene->IndexOf("UpdateAttack"), scene->IndexOf("FinalAttack"));
    EXPECT_LT(scene->IndexOf("FinalAttack"), scene->IndexOf("BeginTeamAction"));

    ASSERT_TRUE(Run());
    EXPECT_EQ(director->Winner(), Side::Ally);
    EXPECT_EQ(scene->Count("BeginPuzzle"), 0);
    EXPECT_EQ(scene->Count("EndPuzzle"), 0);
    EXPECT_TRUE(director->PlayerDestroyRecord()->IsEmpty());
    // Each colour adds 1 or 2 combos.
    EXPECT_GE(combos, 5);
    EXPECT_LE(combos, 10);
}

TEST_F(PveBattle, AFreeUniqueSpellIsAutoCastOncePerRound) {
    auto hero = AddHero(Hero("healer", Element::Light, 5000, 40, FreeSelfHeal()));
    AddStage({Enemy("imp", Element::Dark, 400, 5)});
    director->StartAutoBattle();
    director->Action();
    ASSERT_TRUE(Run());
    EXPECT_EQ(director->Winner(), Side::Ally);
    const int32_t rounds = director->Round();
    ASSERT_GE(rounds, 1);
    EXPECT_EQ(AttacksBy(*hero, "Nothing"), scene->Count("BeginRound"));
    EXPECT_EQ(scene->Count("BeginTeamAction"), scene->Count("BeginRound"));
}

TEST_F(PveBattle, AutoBattleSwitchedOnInTheGemPhaseStartsWithTheNextRound) {
    AddHero(Hero("fire", Element::Fire, 5000, 30));
    AddStage({Enemy("imp", Element::Dark, 1e6f, 1)});
    scene->bot = true;
    director->Action();
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return director->IsPlayingPuzzle(); }, 200));
    scene->bot = false;
    director->StartAutoBattle();
    EXPECT_EQ(scene->Count("DisablePuzzle"), 0);
    EXPECT_TRUE(director->IsPlayingPuzzle());
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return director->Round() == 3; }, 5000));
    // Rounds 2 and 3 were automatic.
    EXPECT_EQ(scene->Count("BeginPuzzle"), 1);
    EXPECT_EQ(scene->Count("EndPuzzle"), 1);
    EXPECT_EQ(scene->Count("UpdateAttack"), 2);

    // Switched off, the next round is the player's again; switched on while idle, at once.
    director->StopAutoBattle();
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return director->Round() == 4; }, 5000));
    EXPECT_TRUE(director->IsIdle());
    const int32_t updates = scene->Count("UpdateAttack");
    director->StartAutoBattle();
    EXPECT_EQ(scene->Count("DisablePuzzle"), 1);
    EXPECT_FALSE(director->IsIdle());
    EXPECT_EQ(scene->Count("UpdateAttack"), updates + 1);
    director->Giveup();
}

// One unique spell at a time in a round opening: an automatic one and the player's, both deciding,
// would each end the round and skip a stage.
TEST_F(PveBattle, OneUniqueSpellAtATimeSoADecidingSpellEndsItsStageOnce) {
    auto a = AddHero(Hero("a", Element::Fire, 3000, 60, Unique("NovaA", 0, 5000)));
    auto b = AddHero(Hero("b", Element::Water, 3000, 60, Unique("NovaB", 0, 5000)));
    for (const char* name : {"s1", "s2", "s3"}) AddStage({Enemy(name, Element::Fire, 50, 1)});
    director->Action();
    scene->Tick(*director);
    ASSERT_TRUE(director->IsIdle());
    director->StartAutoBattle();  // casts a's spell; the scene is not frozen
    EXPECT_TRUE(director->IsCastingUniqueSpell());
    EXPECT_FALSE(director->LaunchUniqueSpell(b));
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("EndStage") > 0; }, 10));
    EXPECT_EQ(scene->Count("EndStage"), 1);
    ASSERT_TRUE(director->EnemyTeam());
    EXPECT_EQ(director->EnemyTeam()->Members()[0]->Monster()->Name(), "s2");  // the next stage, not the one after
    EXPECT_EQ(AttacksBy(*a, "NovaA"), 1);
    EXPECT_EQ(AttacksBy(*b, "NovaB"), 0);
    director->Giveup();
}

// Auto battle switched on while the player's spell runs takes over when the spell ends.
TEST_F(PveBattle, AutoBattleSwitchedOnDuringThePlayersSpellStartsWhenItEnds) {
    auto a = AddHero(Hero("a", Element::Fire, 3000, 60, Unique("NovaA", 0, 10)));
    AddStage({Enemy("wall", Element::Fire, 1e9f, 1)});
    director->Action();
    scene->Tick(*director);
    ASSERT_TRUE(director->LaunchUniqueSpell(a));
    director->StartAutoBattle();
    EXPECT_EQ(scene->Count("DisablePuzzle"), 0);
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("BeginTeamAction") == 1; }, 100));
    EXPECT_EQ(scene->Count("DisablePuzzle"), 1);
    EXPECT_EQ(scene->Count("BeginPuzzle"), 0);  // the round went on automatically
    director->Giveup();
}

// Switching auto battle off and on while an automatic spell runs keeps one round at a time: the
// same battle, toggled or not, reaches the same round in the same number of frames.
TEST(PveAutoBattle, SwitchingOffAndOnDuringAnAutomaticSpellKeepsOneRoundAtATime) {
    auto roundAfter = [](bool toggle) {
        SeededRandomSource random{7};
        RandomHelper::Scope scope{&random};
        auto scene = std::make_shared<Testing::TestScene>();
        auto d = std::static_pointer_cast<PVEDirector>(Director::CreatePVEDirector(scene, nullptr));
        auto a = d->PlayerTeam()->AddMember(Hero("a", Element::Fire, 30000, 60, Unique("NovaA", 50, 10)));
        a->Energy().Gain(50);
        auto stage = std::make_shared<Stage>();
        stage->EnemyTeam()->AddMember(Enemy("wall", Element::Fire, 1e9f, 1));
        d->Stages().push_back(stage);
        d->Action();
        scene->Tick(*d);
        d->StartAutoBattle();
        if (toggle) {
            d->StopAutoBattle();
            d->StartAutoBattle();
        }
        for (int i = 0; i < 300; ++i) scene->Tick(*d);
        const int32_t round = d->Round();
        EXPECT_EQ(scene->Count("BeginTeamAction"), scene->Count("BeginRound")) << toggle;
        d->Giveup();
        scene->Drain(*d);
        d->Dispose();
        return round;
    };
    EXPECT_EQ(roundAfter(true), roundAfter(false));
}

// A spell that wins a stage in the round opening leaves no opening behind: no swap starts a gem
// phase and no unique spell is taken while the next stage comes in.
TEST_F(PveBattle, ASpellThatWinsAStageLeavesNoOpeningUntilTheNextStageBegins) {
    auto a = AddHero(Hero("a", Element::Fire, 3000, 60, Unique("NovaA", 0, 100)));
    auto b = AddHero(Hero("b", Element::Water, 3000, 60, Unique("NovaB", 0, 100)));
    AddStage({Enemy("s1", Element::Fire, 50, 1)});
    AddStage({Enemy("s2", Element::Fire, 1e6f, 1)});
    director->Action();
    scene->Tick(*director);
    ASSERT_TRUE(director->LaunchUniqueSpell(a));
    scene->bot = true;  // the player swaps whenever the board rests
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("EndStage") == 1; }, 50));
    EXPECT_FALSE(director->IsIdle());
    EXPECT_FALSE(director->LaunchUniqueSpell(b));
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("BeginPuzzle") == 1; }, 200));
    EXPECT_GT(scene->IndexOf("BeginPuzzle"), scene->IndexOf("BeginRound", 1));
    scene->bot = false;
    director->Giveup();
}

// A swap already under way when the player launches a spell starts the gem phase during the spell;
// a spell that then wins the stage skips that gem phase, so none runs on into the next stage.
TEST_F(PveBattle, ASpellThatWinsAStageEndsAGemPhaseBegunDuringIt) {
    auto a = AddHero(Hero("a", Element::Fire, 3000, 60, Unique("NovaA", 0, 100)));
    AddStage({Enemy("s1", Element::Fire, 50, 1)});
    AddStage({Enemy("s2", Element::Fire, 1e6f, 1)});
    director->Action();
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return director->IsIdle() && director->Puzzle()->CheckAllStatic(true); }, 100));
    ASSERT_TRUE(director->Puzzle()->Tip());
    director->Puzzle()->Exchange(director->Puzzle()->GetCell(director->Puzzle()->Tip()->Position1()),
                                 director->Puzzle()->GetCell(director->Puzzle()->Tip()->Position2()));
    ASSERT_TRUE(director->LaunchUniqueSpell(a));
    scene->puzzle->CompleteAll();  // the swap ends before the spell
    ASSERT_TRUE(director->IsPlayingPuzzle());
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("BeginRound") == 2; }, 50));
    EXPECT_EQ(scene->Count("EndStage"), 1);
    EXPECT_FALSE(director->IsPlayingPuzzle());
    // Without a swap the new stage's first round waits in its opening.
    for (int i = 0; i < 1000; ++i) scene->Tick(*director);
    EXPECT_TRUE(director->IsIdle());
    EXPECT_EQ(scene->Count("BeginTeamAction"), 0);
    EXPECT_EQ(scene->Count("BeginPuzzle"), scene->Count("EndPuzzle"));
    director->Giveup();
}

// Views that never wait (null attack values and final attack, controllers handed out completed):
// the automatic rounds go on one per Update instead of nesting, and the battle still ends.
TEST_F(PveBattle, ViewsThatNeverWaitRunOneAutomaticRoundPerUpdate) {
    auto plain = std::make_shared<Testing::TestBattleHandler>();
    plain->cards->instant = true;
    director->Dispose();
    director = std::static_pointer_cast<PVEDirector>(Director::CreatePVEDirector(plain, nullptr));
    AddHero(Hero("fire", Element::Fire, 5000, 30));
    AddStage({Enemy("imp", Element::Dark, 1e6f, 1)});
    director->StartAutoBattle();
    director->Action();
    for (int i = 0; i < 50; ++i) director->Update(16);
    EXPECT_GE(director->Round(), 50);
    EXPECT_LE(director->Round(), 52);
    director->Giveup();
    EXPECT_EQ(director->Winner(), Side::Enemy);
    EXPECT_EQ(plain->Count("EndBattle"), 1);
}

// A free unique spell whose animation is handed out completed ends inside its launch; the next
// automatic cast must still see it as cast this round.
TEST_F(PveBattle, ViewsThatNeverWaitAutoCastAFreeUniqueSpellOncePerRound) {
    auto plain = std::make_shared<Testing::TestBattleHandler>();
    auto cards = std::make_shared<Testing::TracingCardRenderer>();
    cards->instant = true;
    plain->cards = cards;
    director->Dispose();
    director = std::static_pointer_cast<PVEDirector>(Director::CreatePVEDirector(plain, nullptr));
    auto hero = AddHero(Hero("healer", Element::Light, 5000, 40, FreeSelfHeal()));
    AddStage({Enemy("imp", Element::Dark, 1e6f, 1)});
    director->StartAutoBattle();
    director->Action();
    for (int i = 0; i < 5; ++i) director->Update(16);
    EXPECT_GE(director->Round(), 5);
    int32_t casts = 0;
    for (const auto& [actor, name] : cards->attackers) casts += actor == hero.get() && name == "Nothing";
    EXPECT_EQ(casts, plain->Count("BeginRound"));
    director->Giveup();
    EXPECT_EQ(plain->Count("EndBattle"), 1);
}

TEST_F(PveBattle, TheSameSeedGivesTheSameBattle) {
    auto play = [](uint64_t seed) {
        SeededRandomSource source(seed);
        RandomHelper::Scope scope(&source);
        auto scene = std::make_shared<Testing::TestScene>();
        auto d = Director::CreatePVEDirector(scene, nullptr);
        d->PlayerTeam()->AddMember(Hero("fire", Element::Fire, 2000, 40));
        d->PlayerTeam()->AddMember(Hero("water", Element::Water, 2000, 40));
        auto stage = std::make_shared<Stage>();
        stage->EnemyTeam()->AddMember(Enemy("imp", Element::Dark, 800, 30));
        d->Stages().push_back(stage);
        scene->bot = true;
        d->Action();
        scene->RunUntil(
            *d, [&] { return d->IsEnded(); }, 20000);
        std::string trace;
        for (const auto& e : scene->trace) trace += std::to_string(e.time) + " " + e.notice + "\n";
        trace += d->PlayerDestroyRecord()->ToString();
        scene->Drain(*d);
        d->Dispose();
        return trace;
    };
    const std::string a = play(7);
    EXPECT_NE(a.find("EndBattle"), std::string::npos);
    EXPECT_EQ(a, play(7));
}

}  // namespace
}  // namespace Zentro::Glimmark
