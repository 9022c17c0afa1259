/*
 * Drives an ActionExecutor through attacks, waits and buff actions, and checks when it raises
 * Completing and Completed. The fixture puts a hero against one enemy and holds the animations in
 * a test card renderer, so a test decides when each group ends. A usual case builds an executor,
 * watches its events, executes actions, then completes animations and compares the recorded
 * events, the renderer's call list and the members' state. The renderer's calls are listed in
 * order, so they also show which actions never reached the view.
 */
#include "battle/actions/ActionExecutor.h"

#include <gtest/gtest.h>

#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/director/TestBattle.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/BuffDamage.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;

// Builds a record with one physical spell, which Attack() later reaches through the member's
// DefaultSpell().
Ptr<MonsterInfo> Unit(const char* name, float hp, float attack) {
    auto m = std::make_shared<MonsterInfo>();
    m->Name(name);
    m->HP(hp);
    m->PhysicsAttack(attack);
    m->Spells().push_back(SpellInfo::CreateEnemyAttack(DamageType::Physics));
    return m;
}

// A hero against one enemy, with the test director current and every animation held until the
// test completes it.
class Executor : public ::testing::Test {
protected:
    // The handler must exist first because the director is made around it. The hero joins the
    // player team, while the enemy reaches the battle through a stage.
    void SetUp() override {
        director = Testing::TestDirector::Make(handler);
        hero = director->PlayerTeam()->AddMember(Unit("hero", 1000, 100));
        auto stage = std::make_shared<Stage>();
        enemy = stage->EnemyTeam()->AddMember(Unit("enemy", 5000, 10));
        director->Stages().push_back(stage);
    }
    // Animations still held keep their executors alive, and those point at members and at handlers
    // writing to raised. They are finished here, while the director and the fixture's fields still
    // exist.
    void TearDown() override {
        cards().CompleteAll();
        director->Dispose();
    }

    Testing::TestCardRenderer& cards() { return *handler->cards; }
    // Gives the attack the record of the actor's default spell and no targets, so the action picks
    // its own on first read.
    Ptr<AttackAction> Attack(const Ptr<Member>& actor) {
        auto a = std::make_shared<AttackAction>();
        a->Actor(actor.get());
        a->SpellInfo(actor->DefaultSpell()->SpellInfo());
        return a;
    }
    // "completing", "completed" as raised.
    void Watch(ActionExecutor& e) {
        // The handlers capture the fixture, so a watched executor must not raise events after the
        // fixture is gone.
        e.Completing().Subscribe([this](const ActionExecutor&) { raised.push_back("completing"); });
        e.Completed().Subscribe([this](const ActionExecutor&) { raised.push_back("completed"); });
    }

    Ptr<Testing::TestBattleHandler> handler = std::make_shared<Testing::TestBattleHandler>();
    Ptr<Testing::TestDirector> director;
    Ptr<Member> hero;
    Ptr<Member> enemy;
    std::vector<std::string> raised;
};

// A wait has no animation to hold the executor, so both events come before Execute returns. The
// later attack and wait must leave the call list, the event count and the hero's state unchanged.
TEST_F(Executor, AWaitCompletesInsideExecuteAndACompletedExecutorRefusesMore) {
    auto e = std::make_shared<ActionExecutor>(hero.get());
    Watch(*e);
    EXPECT_TRUE(e->IsCompleted());
    EXPECT_FALSE(e->HasCompleted());
    e->Execute(MemberAction::CreateWaitAction(hero.get()));
    EXPECT_TRUE(e->HasCompleted());
    EXPECT_EQ(raised, (std::vector<std::string>{"completing", "completed"}));
    EXPECT_EQ(cards().calls, (std::vector<std::string>{"wait"}));

    e->Execute(Attack(hero));
    e->Execute(MemberAction::CreateWaitAction(hero.get()));
    EXPECT_EQ(cards().calls, (std::vector<std::string>{"wait"}));
    EXPECT_EQ(raised.size(), 2u);
    // An attack that had been accepted would have put the hero into the Attack state.
    EXPECT_EQ(hero->Movement()->State(), MovementState::Waiting);
}

// Hits start animations of their own here, so the run ends in two steps: the attacks finish and
// free the hero, then the hit animations finish and end the executor.
TEST_F(Executor, AnAttackRunsUntilItsLastAnimationCompletes) {
    cards().hitAnimations = true;
    auto e = std::make_shared<ActionExecutor>(hero.get());
    Watch(*e);
    auto first = Attack(hero);
    e->Execute(first);
    EXPECT_EQ(hero->Movement()->State(), MovementState::Attack);
    // The second attack joins the running one without a second action animation.
    e->Execute(Attack(hero));
    EXPECT_EQ(cards().calls, (std::vector<std::string>{"action", "attack", "attack"}));
    EXPECT_FALSE(e->IsCompleted());
    EXPECT_EQ(first->TotalHit(), 1);

    cards().CompleteAttacks();
    // Checks only that health dropped, so the test does not depend on the damage formula.
    EXPECT_LT(enemy->HP().HPValue(), 5000);
    EXPECT_EQ(hero->Movement()->State(), MovementState::Waiting);
    // The hit animations outlast the attacks.
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(e->HasCompleted());
    cards().CompleteOthers();
    EXPECT_EQ(raised, (std::vector<std::string>{"completing", "completed"}));
}

// The view keeps an executor alive through the animations it holds, and only through them.
TEST_F(Executor, AnExecutorWhoseAnimationsTheViewDropsIsFreed) {
    cards().hitAnimations = true;
    auto e = std::make_shared<ActionExecutor>(hero.get());
    e->Execute(Attack(hero));
    std::weak_ptr<ActionExecutor> watched = e;
    // Gives up the test's own reference, which leaves the animations' completion handlers as the
    // owners being tested.
    e.reset();
    EXPECT_FALSE(watched.expired()) << "alive while its animations run";
    cards().DropAll();
    EXPECT_TRUE(watched.expired());
}

// Hit animations are off, so finishing the attack empties the executor and raises Completing. The
// handler then attaches a buff whose held animation sends the executor back to running.
TEST_F(Executor, ACompletingHandlerMayAddAnimationsAndDelayTheEnd) {
    auto e = std::make_shared<ActionExecutor>(hero.get());
    Watch(*e);
    auto buff = std::make_shared<BuffInfo>(BuffInfo::GENERIC_ID);
    buff->Name("Late");
    bool added = false;
    e->Completing().Subscribe([&](const ActionExecutor&) {
        // Completing is raised again once the added animation ends; without this guard each round
        // would attach the buff anew and the executor would not finish.
        if (added) return;
        added = true;
        auto attach = std::make_shared<AttachBuffAction>();
        attach->Actor(hero.get());
        attach->Target(hero.get());
        attach->Buff(buff);
        e->Execute(attach);
    });
    e->Execute(Attack(hero));
    cards().CompleteAttacks();
    // One Completing and no Completed: the attach animation started inside the handler postponed
    // the end.
    EXPECT_EQ(raised, (std::vector<std::string>{"completing"}));
    EXPECT_NE(hero->GetBuff(buff), nullptr);
    EXPECT_FALSE(e->HasCompleted());
    cards().CompleteOthers();
    // The second Completing belongs to the end of the attach animation. Nothing is added this
    // time, so Completed follows at once.
    EXPECT_EQ(raised, (std::vector<std::string>{"completing", "completing", "completed"}));
}

// An attack by a dead actor asks the view for nothing, yet it still takes the executor through
// both events, so a turn waiting on Completed is not stuck.
TEST_F(Executor, ADeadActorDoesNotActAndStaysDead) {
    hero->Die();
    ASSERT_TRUE(hero->IsDead());
    auto e = std::make_shared<ActionExecutor>(hero.get());
    Watch(*e);
    e->Execute(Attack(hero));
    EXPECT_EQ(raised, (std::vector<std::string>{"completing", "completed"}));
    EXPECT_TRUE(cards().calls.empty());
    EXPECT_TRUE(hero->IsDead());

    // Dying during its own attack: the attack's end does not make it wait again.
    auto e2 = std::make_shared<ActionExecutor>(enemy.get());
    e2->Execute(Attack(enemy));
    enemy->Die();
    cards().CompleteAll();
    EXPECT_TRUE(e2->HasCompleted());
    EXPECT_TRUE(enemy->IsDead());
}

// The three actions run on one executor while every earlier animation is still held. Their effects
// are visible right after each Execute, so they do not wait for the animation to end.
TEST_F(Executor, BuffActionsReachTheirTarget) {
    auto buff = std::make_shared<BuffInfo>(BuffInfo::GENERIC_ID);
    buff->Name("Burn");
    auto attach = std::make_shared<AttachBuffAction>();
    attach->Actor(hero.get());
    attach->Target(enemy.get());
    attach->Buff(buff);
    auto trigger = std::make_shared<TriggerBuffAction>();
    trigger->Actor(hero.get());
    trigger->Target(enemy.get());
    trigger->Buff(buff);
    auto burn = std::make_shared<BuffDamage>();
    burn->Action(trigger);
    burn->RealDamage().BaseValue(120);
    trigger->Damage(burn);
    auto detach = std::make_shared<DetachBuffAction>();
    detach->Actor(enemy.get());
    detach->Target(enemy.get());
    detach->Buff(buff);

    auto e = std::make_shared<ActionExecutor>(hero.get());
    e->Execute(attach);
    EXPECT_NE(enemy->GetBuff("Burn"), nullptr);
    e->Execute(trigger);
    // The trigger's real damage of 120 comes off in full: 5000 becomes 4880.
    EXPECT_FLOAT_EQ(enemy->HP().HPValue(), 5000 - 120);
    e->Execute(detach);
    EXPECT_EQ(enemy->GetBuff("Burn"), nullptr);
    EXPECT_EQ(cards().calls, (std::vector<std::string>{"attach", "trigger", "detach"}));
    EXPECT_FALSE(e->HasCompleted());
    cards().CompleteAll();
    EXPECT_TRUE(e->HasCompleted());
}

// The attack is already running when Cancel is called. Its hit takes no health, but the animation
// still has to end: only then does the executor complete and the hero return to Waiting.
TEST_F(Executor, ACanceledExecutorIgnoresLaterHits) {
    auto e = std::make_shared<ActionExecutor>(hero.get());
    e->Execute(Attack(hero));
    e->Cancel();
    cards().CompleteAll();
    EXPECT_FLOAT_EQ(enemy->HP().HPValue(), 5000);
    EXPECT_TRUE(e->HasCompleted());
    EXPECT_EQ(hero->Movement()->State(), MovementState::Waiting);
}

// Walks through the three sources of the count: no parameter gives 1, the parameter gives 3 at
// level 2 (1 plus a step of 1 for each level), and an explicit 5 overrides it.
TEST_F(Executor, HitCountComesFromTheExplicitValueThenTheParameter) {
    auto a = Attack(hero);
    EXPECT_EQ(a->TotalHit(), 1);
    auto multi = std::make_shared<AttackAction>();
    multi->Actor(hero.get());
    auto info = SpellInfo::CreateEnemyAttack(DamageType::Magic);
    info->Level(2);
    info->AdditionalValues().Set("HIT_Total", StepValue(1, 1));
    multi->SpellInfo(info);
    EXPECT_EQ(multi->TotalHit(), 3);
    multi->TotalHit(5);
    EXPECT_EQ(multi->TotalHit(), 5);
    // Targets are taken once.
    auto targets = a->Targets();
    ASSERT_NE(targets, nullptr);
    // Compares pointers, so a second pick of the same members would fail too.
    EXPECT_EQ(a->Targets(), targets);
    EXPECT_EQ(a->ToString(), "Attack");
    EXPECT_EQ(MemberAction::CreateWaitAction(hero.get())->ToString(), "Wait");
}

}  // namespace
}  // namespace Zentro::Glimmark
