/*
 * Checks Member's turn countdown, spell slots, energy, buffs and death. Most tests build a member
 * without a team and call it directly, playing the part of the battle by calling BeginAttack and
 * EndAttack themselves. The tests of death and kill energy need a director, so they use a
 * UnitBattle and call Play before reading the outcome of executed actions. Where the combo rate is
 * drawn, a FixedRandomSource inside a RandomHelper::Scope supplies the number.
 */
#include "battle/units/Member.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/FixedRandomSource.h"
#include "battle/RandomHelper.h"
#include "battle/actions/ActionEventArgs.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/AttackEventArgs.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/BuffDamage.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/UnitTesting.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Testing::UnitBattle;

// Each call makes a new record, which matters because GetSpell compares records by identity and
// not by content.
Ptr<SpellInfo> Record(TriggerType trigger, int32_t energyNeeded = 0) {
    auto spell = std::make_shared<SpellInfo>();
    spell->Name(trigger == TriggerType::Active ? "Unique" : "Strike");
    spell->TriggerType(trigger);
    spell->EnergyNeeded(energyNeeded);
    return spell;
}

// The default waiting round of 1 lets the unit attack on its first turn.
Ptr<MonsterInfo> Unit(std::vector<Ptr<SpellInfo>> spells = {}, int32_t waitingRound = 1, float hp = 1000) {
    auto unit = std::make_shared<MonsterInfo>();
    unit->Name("Unit");
    unit->HP(hp);
    unit->PhysicsAttack(100);
    unit->WaitingRound(waitingRound);
    unit->Spells() = std::move(spells);
    return unit;
}

// The target is also the actor. The name decides between a new buff and a refresh, and the amount
// shows up in the gain of the target's physical attack.
Ptr<AttachBuffAction> BuffOn(Member& target, const std::string& name, float physicsAttack) {
    auto info = std::make_shared<BuffInfo>(BuffInfo::GENERIC_ID);
    info->Name(name);
    info->Rounds(3);
    info->AdditionalValues().Set("ATK_Physical", physicsAttack);
    auto action = std::make_shared<AttachBuffAction>();
    action->Actor(&target);
    action->Target(&target);
    action->Buff(info);
    return action;
}

TEST(Member, AttacksOnEveryNthTeamActionAndCountsDownOnlyWhenFree) {
    // A draw of 99 adds no combo hit, so the attack below keeps its single hit.
    FixedRandomSource draws({99});
    RandomHelper::Scope scope(&draws);
    Member member(Unit({SpellInfo::CreateEnemyAttack(DamageType::Physics)}, 3), nullptr);
    int changed = 0;
    member.RoundRemainChanged.Subscribe([&](Member&) { ++changed; });

    EXPECT_EQ(member.TakeDefaultAction()->Action(), ActionType::Wait);
    EXPECT_EQ(member.Movement()->RoundRemain(), 2);
    // The stunned turn is spent waiting and the remainder stays at 2. An explicit TakeAction is
    // refused as well.
    member.Stun();
    EXPECT_EQ(member.TakeDefaultAction()->Action(), ActionType::Wait);
    EXPECT_EQ(member.Movement()->RoundRemain(), 2);
    EXPECT_EQ(member.TakeAction(member.DefaultSpell()->SpellInfo()), nullptr);
    member.ClearStun();
    EXPECT_EQ(member.TakeDefaultAction()->Action(), ActionType::Wait);
    EXPECT_EQ(member.Movement()->RoundRemain(), 1);
    // With the remainder at 1 the turn becomes an attack, and no further count is taken off.
    const auto attack = std::dynamic_pointer_cast<AttackAction>(member.TakeDefaultAction());
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->Actor(), &member);
    EXPECT_EQ(attack->SpellInfo(), member.DefaultSpell()->SpellInfo());
    EXPECT_EQ(attack->TotalHit(), 1);
    member.BeginAttack(attack->SpellInfo());
    EXPECT_EQ(member.Movement()->State(), MovementState::Attack);
    member.EndAttack(attack);
    EXPECT_EQ(member.Movement()->State(), MovementState::Waiting);
    EXPECT_EQ(member.Movement()->RoundRemain(), 3);
    // The three notices are 3 to 2, 2 to 1 and the reset to 3 after the attack. The one from
    // construction came before the subscription.
    EXPECT_EQ(changed, 3);
}

TEST(Member, TheComboRateAddsOneHit) {
    struct Case {
        float recordHits;  // 0: the record names no count
        int32_t draw;
        int32_t hits;
    };
    // At a combo rate of 0.25 a draw of 24 adds a hit and 25 does not. The 3e9 row is beyond an
    // int32, so the count stays at the largest value instead of wrapping when one is added.
    const Case cases[] = {
        {0, 24, 2}, {0, 25, 1}, {3, 24, 4}, {3e9f, 24, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        auto spell = SpellInfo::CreateEnemyAttack(DamageType::Physics);
        // Leaving the field out is what makes the first two rows start from one hit.
        if (c.recordHits != 0) spell->AdditionalValues().Set(AttackAction::HitTotalField, StepValue(c.recordHits, 0));
        auto unit = Unit({spell});
        unit->ComboRate(0.25f);
        Member member(unit, nullptr);
        FixedRandomSource draws({c.draw});
        RandomHelper::Scope scope(&draws);
        const auto attack = std::dynamic_pointer_cast<AttackAction>(member.TakeDefaultAction());
        ASSERT_TRUE(attack);
        EXPECT_EQ(attack->TotalHit(), c.hits) << c.recordHits << " " << c.draw;
    }
}

TEST(Member, WithoutADefaultSpellItOnlyWaits) {
    Member member(Unit(), nullptr);
    EXPECT_EQ(member.TakeDefaultAction()->Action(), ActionType::Wait);
    EXPECT_EQ(member.TakeUniqueSpellAction(), nullptr);
    // Without a unique spell there is nothing to charge for, so none of the ten gems is used.
    EXPECT_EQ(member.ChargeEnergy(10), 0);
}

TEST(Member, SpellsKeepTheirOrderAndTheLaterOfAKindWins) {
    // Two records compete for the default slot, and the Awake one fits neither slot.
    const auto first = Record(TriggerType::Default);
    const auto second = Record(TriggerType::Default);
    const auto unique = Record(TriggerType::Active, 50);
    const auto awake = Record(TriggerType::Awake);
    Member member(Unit({first, unique, second, awake}), nullptr);
    ASSERT_EQ(member.Spells().size(), 4u);
    EXPECT_EQ(member.DefaultSpell()->SpellInfo(), second);
    EXPECT_EQ(member.UniqueSpell()->SpellInfo(), unique);
    // The first record lost the default slot but is still held, so it can be looked up.
    EXPECT_EQ(member.GetSpell(first), member.Spells()[0]);
    EXPECT_EQ(member.GetSpell(awake), member.Spells()[3]);
    // A fresh record with equal content is not found, since only the very same object matches.
    EXPECT_EQ(member.GetSpell(Record(TriggerType::Default)), nullptr);
    EXPECT_EQ(member.GetSpell(nullptr), nullptr);
}

TEST(Member, ChargeEnergyTakesTheGemsStillNeeded) {
    struct Case {
        float perGem;
        float energy;
        int32_t gems;
        int32_t used;
        float after;
    };
    // The spell needs 100. At 95 with 2 per gem, 5 are missing, 2.5 rounds up to 3 gems and the
    // energy ends at 101. At 0 with 30 gems, all 30 are used. Energy at or above 100, a gem worth
    // 0 or less and a negative gem count all leave the energy as it was.
    const Case cases[] = {
        {1, 95, 10, 5, 100}, {1, 100, 10, 0, 100}, {2, 95, 10, 3, 101}, {1, 120, 10, 0, 120},
        {1, 0, 30, 30, 30},  {0, 50, 10, 0, 50},   {-1, 50, 10, 0, 50}, {1, 50, -3, 0, 50},
    };
    for (const Case& c : cases) {
        Member member(Unit({Record(TriggerType::Active, 100)}), nullptr);
        member.PerDestroyEnergy(c.perGem);
        member.Energy().Gain(c.energy);
        EXPECT_EQ(member.ChargeEnergy(c.gems), c.used) << c.perGem << " " << c.energy;
        EXPECT_FLOAT_EQ(member.Energy().Value(), c.after) << c.perGem << " " << c.energy;
    }
}

TEST(Member, TheUniqueSpellSpendsAllEnergyAndEndsNoTurn) {
    Member member(Unit({Record(TriggerType::Active, 100)}), nullptr);
    // With no energy yet the spell cannot be cast.
    EXPECT_EQ(member.TakeUniqueSpellAction(), nullptr);
    member.Energy().Gain(100);
    const auto attack = std::dynamic_pointer_cast<AttackAction>(member.TakeUniqueSpellAction());
    ASSERT_TRUE(attack);
    std::vector<std::string> order;
    member.AttackEnd.Subscribe([&](Member&, const AttackEventArgs& e) {
        EXPECT_EQ(e.Attack(), attack);
        order.push_back("attack end");
    });
    member.RoundRemainChanged.Subscribe([&](Member&) { order.push_back("round remain"); });
    member.ActionEnd.Subscribe([&](Member&, const ActionEventArgs&) { order.push_back("action end"); });
    member.BeginAttack(attack->SpellInfo());
    // The energy is still 100 at this point; the attack state alone refuses a second cast.
    EXPECT_EQ(member.TakeUniqueSpellAction(), nullptr);
    member.EndAttack(attack);
    EXPECT_EQ(member.Energy().Value(), 0);
    member.NoticeEndAction(attack);
    // AttackEnd comes before the new countdown, and the unique spell's action raises no ActionEnd.
    // The wait action below does raise it.
    EXPECT_EQ(order, (std::vector<std::string>{"attack end", "round remain"}));
    member.NoticeEndAction(MemberAction::CreateWaitAction(&member));
    EXPECT_EQ(order.back(), "action end");
}

TEST(Member, ABuffOfAHeldNameRefreshesWithoutAnEvent) {
    Member member(Unit(), nullptr);
    int attached = 0;
    member.BuffAttached.Subscribe([&](Member&, const BuffEventArgs&) { ++attached; });
    member.AttachBuff(BuffOn(member, "Rage", 50));
    // The second buff has the same name, so the held one is refreshed: the list stays at one entry
    // and BuffAttached is not raised again.
    member.AttachBuff(BuffOn(member, "Rage", 80));
    EXPECT_EQ(attached, 1);
    ASSERT_EQ(member.Buffs().size(), 1u);
    EXPECT_TRUE(member.GetBuff("Rage"));
    EXPECT_FALSE(member.GetBuff("Calm"));
    int detached = 0;
    member.BuffDetached.Subscribe([&](Member&, const BuffEventArgs&) { ++detached; });
    member.ClearBuff(member.Buffs()[0]->BuffInfo());
    EXPECT_EQ(detached, 1);
    EXPECT_TRUE(member.Buffs().empty());
    // Detaching took the whole bonus back, including what the refresh had changed.
    EXPECT_FLOAT_EQ(member.PhysicsAttack().Gain(), 0);
}

TEST(Member, DeathClearsBuffsOnceAndIsFinal) {
    UnitBattle battle;
    Member& member = battle.Ally(Unit({SpellInfo::CreateEnemyAttack(DamageType::Physics)}));
    member.Load();
    member.AttachBuff(BuffOn(member, "Rage", 50));
    member.AttachBuff(BuffOn(member, "Guard", 10));
    member.AttachBuff(BuffOn(member, "Haste", 5));
    // Three names make three separate buffs, whose bonuses add up: 50 + 10 + 5 = 65.
    EXPECT_FLOAT_EQ(member.PhysicsAttack().Gain(), 65);
    int cleared = 0, detached = 0;
    member.BuffClear.Subscribe([&](Member&) { ++cleared; });
    member.BuffDetached.Subscribe([&](Member&, const BuffEventArgs&) { ++detached; });
    // The member dies in the middle of an attack, so that the late EndAttack below can be tried on
    // a dead member.
    const auto attack = std::dynamic_pointer_cast<AttackAction>(member.TakeDefaultAction());
    member.BeginAttack(attack->SpellInfo());
    member.Die();
    // Three buffs vanish with a single BuffClear and without any BuffDetached.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(detached, 0);
    EXPECT_TRUE(member.Buffs().empty());
    EXPECT_FLOAT_EQ(member.PhysicsAttack().Gain(), 0);
    EXPECT_TRUE(member.IsDead());

    // Nothing that ends an attack or hands out energy brings it back.
    member.EndAttack(attack);
    member.Wait();
    EXPECT_TRUE(member.IsDead());
    EXPECT_EQ(member.TakeAction(attack->SpellInfo()), nullptr);
    auto gift = std::make_shared<AttackAction>();
    gift->Actor(&member);
    // The gift carries both healing and energy, and a dead member must get neither life nor energy
    // from it.
    gift->SpellInfo(SpellInfo::CreateHealingSpell(10, 0, 10));
    battle.director->Execute(gift);
    battle.Play();
    EXPECT_TRUE(member.IsDead());
    EXPECT_EQ(member.Energy().Value(), 0);

    Member& calm = battle.Ally(Unit());
    calm.Die();
    EXPECT_EQ(cleared, 1);
}

// An enemy killed by a hit of `killer`.
void KillBy(Member& victim, Member& killer) {
    auto attack = std::make_shared<AttackAction>();
    attack->Actor(&killer);
    auto damage = std::make_shared<AttackDamage>();
    damage->Attack(attack);
    damage->Target(&victim);
    // Real damage is outside the parts defence can soak, so an amount equal to the current hit
    // points brings them to exactly 0.
    damage->RealDamage().BaseValue(victim.HP().HPValue());
    // TakeDamage has to come first, because it records the damage in which Die looks up the
    // killer.
    victim.TakeDamage(damage);
    victim.Die();
}

TEST(Member, TheKillerGetsKillEnergyOnlyInALevelBattle) {
    struct Case {
        const char* name;
        BattleType type;
        bool unique;
        bool killerDead;
        float energy;
    };
    // Only the first row meets every condition; each of the others breaks exactly one of them and
    // expects no energy.
    const Case cases[] = {
        {"level battle", BattleType::PVE, true, false, 10},
        {"arena", BattleType::PVP, true, false, 0},
        {"no unique spell", BattleType::PVE, false, false, 0},
        {"dead killer", BattleType::PVE, true, true, 0},
    };
    for (const Case& c : cases) {
        UnitBattle battle(c.type);
        std::vector<Ptr<SpellInfo>> spells;
        if (c.unique) spells.push_back(Record(TriggerType::Active, 100));
        Member& hero = battle.Ally(Unit(spells));
        Member& enemy = battle.Enemy(Unit());
        // The hero has taken no damage, so its own death rewards nobody.
        if (c.killerDead) hero.Die();
        KillBy(enemy, hero);
        // The reward is an action handed to the director, so the battle has to play before the
        // energy is read.
        battle.Play();
        EXPECT_FLOAT_EQ(hero.Energy().Value(), c.energy) << c.name;
        EXPECT_EQ(hero.IsDead(), c.killerDead) << c.name;
    }
}

}  // namespace
}  // namespace Zentro::Glimmark
