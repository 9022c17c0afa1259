/*
 * Plays whole battles through a fixture and checks the order of stages, rounds, phases and endings
 * by what the scene handler and the director's hooks recorded. Time passes only through Update, in
 * the milliseconds a test hands in, and animations stay open until the test completes them through
 * the card renderer. A test can therefore stop between the start of an attack, its hit and its
 * completion, and act there. Action has to come first for anything that needs a running round.
 */
#include "battle/director/Director.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <stdexcept>

#include "battle/BattleHooks.h"
#include "battle/IDestroyScore.h"
#include "battle/actions/ActionExecutor.h"
#include "battle/director/TestBattle.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Testing::TestActionQueue;

// Heroes and enemies are both built here, so the two sides fight with the same kind of physical
// attack.
Ptr<MonsterInfo> Unit(const char* name, float hp, float attack) {
    auto m = std::make_shared<MonsterInfo>();
    m->Name(name);
    m->HP(hp);
    m->PhysicsAttack(attack);
    m->Spells().push_back(SpellInfo::CreateEnemyAttack(DamageType::Physics));
    return m;
}

// A unique spell that hits every enemy with Y 100000 and costs no energy.
Ptr<SpellInfo> Finisher() {
    // 100000 is far above the 500 HP that AddStage gives an enemy, so one cast clears a stage.
    auto s = std::make_shared<SpellInfo>();
    s->Name("Finisher");
    s->TriggerType(TriggerType::Active);
    s->AttackRange(AttackRange::All);
    s->AdditionalValues().Set("Y", StepValue(100000, 0));
    return s;
}

// One hero with 1000 HP against a single stage with one enemy of 500 HP. Tests that need more
// stages or another queue change them before Action.
class Battle : public ::testing::Test {
protected:
    void SetUp() override {
        director = Testing::TestDirector::Make(handler);
        auto heroInfo = Unit("hero", 1000, 100);
        heroInfo->Spells().push_back(Finisher());
        hero = director->PlayerTeam()->AddMember(heroInfo);
        AddStage(1);
        // Every member acts once per phase, in team order.
        director->makeQueue = [this] {
            // Actions are taken for all living members while the queue is built, so a member
            // killed later in the phase still has its action queued.
            auto q = std::make_shared<TestActionQueue>();
            for (const auto& m : director->PlayerTeam()->GetSurvivalMembers())
                q->actions.push_back(m->TakeDefaultAction());
            // EnemyTeam is null without a current stage.
            if (auto enemies = director->EnemyTeam())
                for (const auto& m : enemies->GetSurvivalMembers()) q->actions.push_back(m->TakeDefaultAction());
            return q;
        };
    }
    void TearDown() override {
        // Held callbacks finish while the director is still current, because spells and members
        // reach the battle through Current(). Dispose then leaves no current director for the next
        // test.
        cards().CompleteAll();
        director->Dispose();
    }

    void AddStage(int enemies) {
        auto stage = std::make_shared<Stage>();
        for (int i = 0; i < enemies; ++i) stage->EnemyTeam()->AddMember(Unit("enemy", 500, 10));
        director->Stages().push_back(stage);
    }
    Testing::TestCardRenderer& cards() { return *handler->cards; }
    // Frames of 16 ms until the condition holds; a bounded number of them.
    template <class F>
    bool RunUntil(F done, int frames = 500) {
        // The condition is tested before each frame and once more after the last, so success in
        // the final frame counts. 500 frames of 16 ms allow 8000 ms of battle time; after that the
        // result is false instead of an endless loop.
        for (int i = 0; i < frames && !done(); ++i) {
            director->Update(16);
            cards().CompleteAll();
        }
        return done();
    }

    // Declared before the director so that the fixture releases it last: members are destroyed in
    // reverse order.
    Ptr<Testing::TestBattleHandler> handler = std::make_shared<Testing::TestBattleHandler>();
    Ptr<Testing::TestDirector> director;
    Ptr<Member> hero;
};

TEST(Director, ANullSceneIsRefused) { EXPECT_THROW(Testing::TestDirector(nullptr), std::invalid_argument); }

TEST_F(Battle, WithoutStagesItEndsAtOnceWithoutAWinner) {
    director->Stages().clear();
    director->Action();
    EXPECT_EQ(handler->notices, (std::vector<std::string>{"BeginBattle", "EndBattle"}));
    EXPECT_EQ(director->Winner(), Side::None);
    EXPECT_TRUE(director->IsEnded());
    director->Action();
    // Still the two notices from before, so the second Action began nothing.
    EXPECT_EQ(handler->notices.size(), 2u);
}

TEST_F(Battle, RoundsStartAtOneAfterTheStageAnimation) {
    // Keeps the stage animation open, which makes the state between BeginStage and the first round
    // visible: the board exists, but the round is still 0 and not idle.
    handler->holdStageAnimations = true;
    director->Action();
    ASSERT_NE(director->Puzzle(), nullptr);
    EXPECT_EQ(director->Round(), 0);
    EXPECT_FALSE(director->IsIdle());
    ASSERT_EQ(handler->stageAnimations.size(), 1u);
    handler->stageAnimations[0]->RaiseCompleted();
    EXPECT_EQ(director->Round(), 1);
    EXPECT_TRUE(director->IsPlayingPuzzle());
    EXPECT_FALSE(director->IsIdle());
    // The gem phase ends when its time is used up, and the members act.
    director->Update(600);
    EXPECT_TRUE(director->IsPlayingPuzzle());
    // The clock carries over between Updates: 600 ms leave the phase running, and 400 more make
    // the 1000 that end it.
    director->Update(400);
    EXPECT_FALSE(director->IsPlayingPuzzle());
    EXPECT_EQ(handler->Count("BeginTeamAction"), 1);
    // This one call has to carry the action phase through to its end, including what the enemy's
    // action starts after the hero's.
    cards().CompleteAll();
    EXPECT_EQ(handler->Count("EndRound"), 1);
    EXPECT_EQ(director->Round(), 2);
}

TEST_F(Battle, BothTeamsDeadCountsAsWonAndTheNextStageIsLost) {
    AddStage(1);
    director->Action();
    // HP is set to 0 directly, without a hit, during the gem phase. The deaths are handled only
    // when the director next checks for them, and then both teams are found dead together.
    director->PlayerTeam()->HP()->HPValue(0);
    director->EnemyTeam()->Members()[0]->HP().HPValue(0);
    director->Update(1000);
    ASSERT_TRUE(RunUntil([&] { return director->IsEnded(); }));
    // Enemies first, then the players.
    ASSERT_GE(cards().dead.size(), 2u);
    EXPECT_EQ(cards().dead[0]->Side(), Side::Enemy);
    EXPECT_EQ(cards().dead[1], hero.get());
    // Two endings show that the first stage passed as won and the battle moved on; the second
    // stage then ended with no hero alive, which makes the enemy the winner.
    EXPECT_EQ(handler->Count("EndStage"), 2);
    EXPECT_EQ(director->Winner(), Side::Enemy);
    EXPECT_EQ(handler->Count("EndBattle"), 1);
}

TEST_F(Battle, AUniqueSpellAtTheRoundOpeningCanEndTheBattle) {
    // Holds the round in its idle opening instead of going straight to the gem phase, since unique
    // spells can be launched only there.
    director->startPuzzle = false;
    EXPECT_FALSE(director->LaunchUniqueSpell(hero));  // not begun
    director->Action();
    ASSERT_TRUE(director->IsIdle());
    ASSERT_TRUE(director->LaunchUniqueSpell(hero));
    EXPECT_EQ(handler->Count("Freeze"), 1);
    // The spell lands and completes here. It kills the only enemy of the only stage, so the battle
    // ends from the opening and no gem phase begins.
    cards().CompleteAll();
    EXPECT_EQ(handler->Count("Unfreeze"), 1);
    EXPECT_TRUE(director->IsEnded());
    EXPECT_EQ(director->Winner(), Side::Ally);
    EXPECT_EQ(handler->Count("BeginPuzzle"), 0);
    EXPECT_FALSE(director->LaunchUniqueSpell(hero));
}

TEST_F(Battle, UniqueSpellsOnlyInTheIdleOpening) {
    director->Action();
    ASSERT_TRUE(director->IsPlayingPuzzle());
    EXPECT_FALSE(director->LaunchUniqueSpell(hero));
    director->Update(1000);
    ASSERT_NE(director->CurrentExecutor(), nullptr);  // the hero's attack runs
    EXPECT_FALSE(director->LaunchUniqueSpell(hero));
    // The next round stays in its opening.
    director->startPuzzle = false;
    cards().CompleteAll();
    ASSERT_EQ(director->Round(), 2);
    ASSERT_TRUE(director->IsIdle());
    // A continuation: no freezing, and the caller's flow goes on when the spell is done.
    int continued = 0;
    auto enemy = director->EnemyTeam()->Members()[0];
    // With 1e9 HP the enemy survives the Finisher's 100000 and the battle stays open, so the
    // continuation is what goes on. The base value is raised first because ResetFull fills up to
    // it.
    enemy->HP().BaseValue(1e9f);
    enemy->HP().ResetFull();
    ASSERT_TRUE(director->LaunchUniqueSpell(hero, [&] { ++continued; }));
    cards().CompleteAll();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(handler->Count("Freeze"), 0);
}

TEST_F(Battle, GivingUpInTheGemPhaseEndsItSilentlyAndStartsNothing) {
    director->Action();
    ASSERT_TRUE(director->IsPlayingPuzzle());
    director->Giveup();
    EXPECT_FALSE(director->IsPlayingPuzzle());
    EXPECT_EQ(handler->Count("EndPuzzle"), 0);
    EXPECT_EQ(std::count(director->hooks.begin(), director->hooks.end(), "OnEndPuzzle"), 0);
    EXPECT_EQ(director->Winner(), Side::Enemy);
    // A winner is already set, so this second call must change nothing; EndBattle is still counted
    // once below.
    director->Giveup();
    // Ten seconds of frames would use up any clock still running and start the members' actions.
    for (int i = 0; i < 10; ++i) director->Update(1000);
    EXPECT_EQ(handler->Count("BeginTeamAction"), 0);
    EXPECT_EQ(handler->Count("BeginRound"), 1);
    EXPECT_EQ(handler->Count("EndBattle"), 1);
    EXPECT_FALSE(director->LaunchUniqueSpell(hero));
}

TEST_F(Battle, GivingUpDuringAnAttackVoidsItsLaterHits) {
    director->Action();
    director->Update(1000);
    ASSERT_NE(director->CurrentExecutor(), nullptr);
    auto enemy = director->EnemyTeam()->Members()[0];
    // The attack has started but not hit. Completing its animations afterwards must leave the
    // enemy at its full 500 HP, while the phase and the round still close once and no new round
    // begins.
    director->Giveup();
    cards().CompleteAll();
    EXPECT_FLOAT_EQ(enemy->HP().HPValue(), 500);
    EXPECT_EQ(handler->Count("EndTeamAction"), 1);
    EXPECT_EQ(handler->Count("EndRound"), 1);
    EXPECT_EQ(handler->Count("BeginRound"), 1);
    EXPECT_EQ(handler->Count("EndBattle"), 1);
}

TEST_F(Battle, GivingUpAfterADecidingHitEndsTheBattleOnce) {
    // A second stage gives the battle somewhere to go on to; going on by mistake would show as a
    // second BeginStage.
    AddStage(1);
    director->Action();
    auto enemy = director->EnemyTeam()->Members()[0];
    // 50 HP is little enough for one hit of the hero, whose attack is 100, to decide the stage.
    enemy->HP().HPValue(50);
    director->Update(1000);
    cards().HitAttacks();
    ASSERT_LT(enemy->HP().HPValue(), 1);
    // Giving up falls between the deadly hit and the handling of the death. The enemy still dies,
    // but the winner stays the one set by giving up.
    director->Giveup();
    cards().CompleteAll();
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(director->Winner(), Side::Enemy);
    EXPECT_EQ(handler->Count("EndBattle"), 1);
    EXPECT_EQ(handler->Count("BeginStage"), 1);
    EXPECT_EQ(handler->Count("BeginRound"), 1);
}

TEST_F(Battle, ActionsJoinTheRunningMemberActionOnly) {
    // No member action runs before Action, so this gets an executor of its own, and the wait
    // completes inside the call.
    auto own = director->Execute(MemberAction::CreateWaitAction(hero.get()));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->HasCompleted());
    director->Action();
    director->Update(1000);
    auto running = director->CurrentExecutor();
    ASSERT_NE(running, nullptr);
    // While the hero's attack runs, the same kind of action joins it and the very same executor
    // comes back.
    EXPECT_EQ(director->Execute(MemberAction::CreateWaitAction(hero.get())), running);
    EXPECT_EQ(director->GetDestroyScore(*director->PlayerTeam()), director->PlayerDestroyScore());
    EXPECT_EQ(director->GetDestroyScore(*director->EnemyTeam()), nullptr);
}

TEST_F(Battle, SwitchesSuperProgressAndTheBoardsHooks) {
    director->StartAutoBattle();
    director->StartAutoBattle();
    EXPECT_TRUE(director->IsAutoBattle());
    director->StopAutoBattle();
    EXPECT_EQ(director->hooks, (std::vector<std::string>{"OnEnterAutoBattle", "OnExitAutoBattle"}));
    // From here the auto battle switch is a no-op. The board's hook reads the type from the
    // current director, so it follows the change at once.
    director->BattleType(BattleType::PVP);
    director->StartAutoBattle();
    EXPECT_FALSE(director->IsAutoBattle());
    EXPECT_EQ(BattleHooks::CurrentBattleType(), BattleType::PVP);

    EXPECT_FLOAT_EQ(director->DestroyTimeScale(), 1);
    EXPECT_FLOAT_EQ(BattleHooks::DestroyTimeScale(), 1);
    // 0 is the starting value and the second 5 repeats the first, so of three calls only one
    // reaches the scene.
    director->SuperProgress(0);
    director->SuperProgress(5);
    director->SuperProgress(5);
    EXPECT_EQ(handler->superProgress, (std::vector<float>{5}));

    director->Dispose();
    EXPECT_EQ(Director::Current(), nullptr);
    // Without a current director the hook falls back to PVE, although this director is still set
    // to PVP.
    EXPECT_EQ(BattleHooks::CurrentBattleType(), BattleType::PVE);
    EXPECT_FLOAT_EQ(BattleHooks::DestroyTimeScale(), 1);
}

// Ten thousand actions that complete synchronously, on a thread whose stack would not hold them
// if each completion nested the next.
TEST_F(Battle, ASynchronousRoundRunsIterativelyOnASmallStack) {
    constexpr int32_t kActions = 10000;
    director->makeQueue = [this] {
        auto q = std::make_shared<TestActionQueue>();
        // The queue makes each wait action on demand from the generator and counts down from
        // 10000.
        q->remaining = kActions;
        q->generator = [this] { return MemberAction::CreateWaitAction(hero.get()); };
        return q;
    };
    // A thread body gets a single pointer, so inputs and results travel together. The test thread
    // touches them again only after the join, which is why plain fields are enough.
    struct Run {
        Director* director;
        Testing::TestBattleHandler* handler;
        bool done = false;
        int32_t updates = 0;
    } run{director.get(), handler.get()};
    // Captures nothing, as it must to convert to the function pointer pthread_create takes. Fatal
    // gtest assertions need a void function, so the outcome is reported through done.
    auto body = [](void* arg) -> void* {
        auto* r = static_cast<Run*>(arg);
        r->director->Action();
        // The limit of 100 turns a phase that never ends into a failed check instead of a hang. At
        // 1000 actions per Update about ten are needed.
        for (; r->updates < 100 && r->handler->Count("EndTeamAction") == 0; ++r->updates) r->director->Update(1000);
        r->done = true;
        return nullptr;
    };
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // 256 KiB shared by 10000 actions is about 26 bytes each, less than a nested call would take,
    // so recursion could not pass unnoticed.
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, body, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    ASSERT_TRUE(run.done);
    EXPECT_EQ(handler->Count("EndTeamAction"), 1);
    EXPECT_EQ(std::count(cards().calls.begin(), cards().calls.end(), "wait"), kActions);
    // The per-Update budget spreads them over frames; the clock went on meanwhile.
    EXPECT_GE(run.updates, kActions / Director::MemberActionBudget);
    // The loop stopped once the first action phase had ended, so the second round has opened but
    // its members have not acted.
    EXPECT_EQ(director->Round(), 2);
}

}  // namespace
}  // namespace Zentro::Glimmark
