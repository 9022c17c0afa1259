/*
 * Checks the behaviour of the catalogue's buff classes by attaching records to a member of a small
 * test battle and reading its attributes, points and control states. Most tests walk a table of
 * cases over the same enemy, so a pass ends by clearing its buff; a buff left behind would be
 * refreshed by the next attach instead of starting anew. Blows, turns and hits are fed in by hand,
 * and battle.Play() follows where a buff answers with an action of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeindex>
#include <typeinfo>

#include "battle/actions/AttackAction.h"
#include "battle/buffs/BlindBuff.h"
#include "battle/buffs/BuffRegistry.h"
#include "battle/buffs/BuffTesting.h"
#include "battle/buffs/DamageBuff.h"
#include "battle/buffs/DeathPactBuff.h"
#include "battle/buffs/DisarmBuff.h"
#include "battle/buffs/ImprisonmentBuff.h"
#include "battle/buffs/LightEchoBuff.h"
#include "battle/buffs/LivingArmorBuff.h"
#include "battle/buffs/MartyrBloodBuff.h"
#include "battle/buffs/PietyWardBuff.h"
#include "battle/buffs/SilenceBuff.h"
#include "battle/buffs/SleepBuff.h"
#include "battle/buffs/SprintBuff.h"
#include "battle/buffs/StunBuff.h"
#include "battle/buffs/TauntBuff.h"
#include "battle/buffs/VampiricAuraBuff.h"
#include "battle/buffs/WarCryBuff.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/AttackDamage.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Testing::BuffBattle;

// BuffBattle is a base class, so its battle is built before the member references below are
// initialised from it. The hero joins first, which makes it the first pick on its side.
class Catalogue : public ::testing::Test, public BuffBattle {
protected:
    Member& hero = battle.Ally(Unit("hero"));
    Member& enemy = battle.Enemy(Unit("enemy", 1000, 200));
};

// Ties the implementation names to their exact types. A missing entry would not make CreateBuff
// fail, since it falls back to the base class, so the type of the result has to be compared as
// well.
TEST_F(Catalogue, EveryClassBuiltByItsImplementationName) {
    struct Case {
        const char* name;
        std::type_index type;
    };
    const Case cases[] = {
        {"Blind", typeid(Buffs::BlindBuff)},
        {"Damage", typeid(Buffs::DamageBuff)},
        {"DeathPact", typeid(Buffs::DeathPactBuff)},
        {"Disarm", typeid(Buffs::DisarmBuff)},
        {"Imprisonment", typeid(Buffs::ImprisonmentBuff)},
        {"LightEcho", typeid(Buffs::LightEchoBuff)},
        {"LightEchoHolo", typeid(Buffs::LightEchoHoloBuff)},
        {"LivingArmor", typeid(Buffs::LivingArmorBuff)},
        {"MartyrBlood", typeid(Buffs::MartyrBloodBuff)},
        {"PietyWard", typeid(Buffs::PietyWardBuff)},
        {"PietyWardHolo", typeid(Buffs::PietyWardHoloBuff)},
        {"Silence", typeid(Buffs::SilenceBuff)},
        {"Sleep", typeid(Buffs::SleepBuff)},
        {"Sprint", typeid(Buffs::SprintBuff)},
        {"Stun", typeid(Buffs::StunBuff)},
        {"Taunt", typeid(Buffs::TauntBuff)},
        {"VampiricAura", typeid(Buffs::VampiricAuraBuff)},
        {"WarCry", typeid(Buffs::WarCryBuff)},
    };
    for (const Case& c : cases) {
        // Asks the registry itself first, so a missing entry is reported apart from a wrong
        // factory.
        EXPECT_TRUE(BuffRegistry::Catalogue().Contains(BuffRegistry::FullName(c.name))) << c.name;
        // The implementation name selects the class whatever the buff is called.
        const Ptr<Buff> buff = Buff::CreateBuff(AttachOf(Record(c.name, {}, "Other"), enemy, hero));
        // typeid looks through a reference to a polymorphic class and yields the type of the
        // object, here the derived buff and not Buff.
        const Buff& b = *buff;
        EXPECT_EQ(std::type_index(typeid(b)), c.type) << c.name;
    }
    // SleepBuff derives from StunBuff, which is why the control test below reads a sleeping member
    // through IsStun.
    EXPECT_NE(dynamic_cast<Buffs::StunBuff*>(Buff::CreateBuff(AttachOf(Record("Sleep", {}), enemy, hero)).get()),
              nullptr);
}

// Two buffs of one class with different names are held side by side, not refreshed into one. The
// control state therefore has to count its holders: a plain flag would be switched off by the
// first removal.
TEST_F(Catalogue, ControlEffectsLastUntilTheLastOfThemIsGone) {
    struct Case {
        const char* name;
        std::function<bool(const Member&)> held;
    };
    const Case cases[] = {
        {"Stun", &Member::IsStun},
        {"Sleep", &Member::IsStun},
        {"Silence", &Member::IsSilence},
        {"Disarm", &Member::IsDisarm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The names differ on purpose. With one name the second attach would be a refresh, and a
        // single ClearBuff would end the state.
        auto first = Record(c.name, {}, "First");
        auto second = Record(c.name, {}, "Second");
        Attach(first, enemy, hero);
        Attach(second, enemy, hero);
        EXPECT_TRUE(c.held(enemy));
        enemy.ClearBuff(first);
        // One of the two is gone and the other still holds: the count went from 2 to 1.
        EXPECT_TRUE(c.held(enemy));
        enemy.ClearBuff(second);
        EXPECT_FALSE(c.held(enemy));
    }
    // A stunned member only waits.
    Attach(Record("Stun", {}), enemy, hero);
    EXPECT_EQ(enemy.TakeDefaultAction()->Action(), ActionType::Wait);
}

// Damage and healing both wake the holder. A separate stun stays on throughout, so the test also
// shows that waking gives back the sleep's own share of the stun state and nothing more.
TEST_F(Catalogue, SleepEndsWithTheFirstBlowOrHealing) {
    auto stun = Record("Stun", {});
    Attach(stun, enemy, hero);
    // The third argument is damage and the fourth healing: the first blow takes 10 hit points, the
    // second restores 10. Sleep is attached anew for both, because the blow before has removed it.
    for (const auto& blow : {Blow(0, 0, 10), Blow(0, 0, 0, 10)}) {
        auto sleep = Attach(Record("Sleep", {}), enemy, hero);
        ASSERT_NE(sleep, nullptr);
        enemy.TakeDamage(blow);
        EXPECT_TRUE(sleep->IsCleared());
        EXPECT_EQ(enemy.GetBuff("Sleep"), nullptr);
        // The other stun still holds.
        EXPECT_TRUE(enemy.IsStun());
    }
    enemy.ClearBuff(stun);
    // Two sleeps came and went while the stun was held. Had either kept its share, the enemy would
    // still be stunned here.
    EXPECT_FALSE(enemy.IsStun());
}

// The buff's speller, not its holder, becomes the taunt target, and the random pick follows it as
// long as the buff is held.
TEST_F(Catalogue, ATaunterTakesTheHoldersRandomPicksWhileHeld) {
    Member& other = battle.Ally(Unit("other"));
    auto taunt = Record("Taunt", {});
    // Draw 0 would pick the first living ally, the hero.
    Attach(taunt, enemy, other);
    EXPECT_EQ(enemy.TauntTarget(), &other);
    EXPECT_EQ(PositionHelper::GetRandomEnimy(enemy, Side::Enemy), &other);
    enemy.ClearBuff(taunt);
    EXPECT_EQ(enemy.TauntTarget(), nullptr);
    // With the taunt gone the same draw falls back to the first living ally, which shows that the
    // earlier pick came from the taunt and not from chance.
    EXPECT_EQ(PositionHelper::GetRandomEnimy(enemy, Side::Enemy), &hero);
}

// The value is signed and added to a hit rate of 1: -0.25 gives 0.75. Without "Buff_Value" the
// class uses its own default, which lowers the rate by 0.4 to 0.6. The magic rate stays at 1 in
// both cases.
TEST_F(Catalogue, BlindLowersOnlyThePhysicalHitRate) {
    struct Case {
        std::initializer_list<std::pair<const char*, float>> values;
        float hitRate;
    };
    const Case cases[] = {{{}, 0.6f}, {{{"Buff_Value", -0.25f}}, 0.75f}};
    for (const Case& c : cases) {
        auto blind = Record("Blind", c.values);
        Attach(blind, enemy, hero);
        EXPECT_FLOAT_EQ(enemy.PhysicsAttack().HitRate(), c.hitRate);
        EXPECT_FLOAT_EQ(enemy.MagicAttack().HitRate(), 1);
        enemy.ClearBuff(blind);
        EXPECT_FLOAT_EQ(enemy.PhysicsAttack().HitRate(), 1);
    }
}

// The attack bonuses take back exactly what they added, however often the buff was refreshed
// with stacked or greater values meanwhile.
TEST_F(Catalogue, AttackBonusesDetachExactlyWhatTheyAttached) {
    struct Case {
        const char* name;
        float gain, criticalRate;  // while held
    };
    // The classes read the two keys differently. Sprint and DeathPact take their gain from
    // "Buff_Value", while WarCry takes its critical rate from there and its gain of 30 from
    // "Buff_Value1".
    const Case cases[] = {
        {"Sprint", 50, 0},
        {"WarCry", 30, 0.25f},
        {"DeathPact", 50, 0},
    };
    for (const Case& c : cases) {
        for (BuffOverlay overlay : {BuffOverlay::None, BuffOverlay::Merge, BuffOverlay::PreferGreat}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(overlay)));
            // Picks what "Buff_Value" means for the case: 0.25 as a rate for WarCry, 50 as a gain
            // for the other two.
            const float value = c.criticalRate > 0 ? c.criticalRate : c.gain;
            auto record = Record(c.name, {{"Buff_Value", value}, {"Buff_Value1", 30}});
            record->Overlay(overlay);
            Attach(record, enemy, hero);
            EXPECT_FLOAT_EQ(enemy.PhysicsAttack().Gain(), c.gain);
            EXPECT_FLOAT_EQ(enemy.PhysicsAttack().CriticalRate(), c.criticalRate);
            EXPECT_FLOAT_EQ(enemy.MagicAttack().CriticalRate(), c.criticalRate);
            auto greater = Record(c.name, {{"Buff_Value", value * 2}, {"Buff_Value1", 60}});
            greater->Overlay(overlay);
            // Even passes attach the doubled record and odd ones the first, 50 times each. Under
            // Merge the held "Buff_Value" of Sprint piles up to 50 + 50 x 100 + 50 x 50 = 7550
            // while the gain stays 50, so a detach that read the held record would take off far
            // too much.
            for (int i = 0; i < 100; ++i) Attach(i % 2 ? record : greater, enemy, hero);
            // Refreshes do not apply the values again.
            EXPECT_FLOAT_EQ(enemy.PhysicsAttack().Gain(), c.gain);
            // The held record may be a stacked copy by now, yet clearing by the first record still
            // finds the buff, as both carry the same name.
            enemy.ClearBuff(record);
            // Compared exactly and not within a tolerance: a rounding remainder would add up over
            // a long battle.
            EXPECT_EQ(enemy.PhysicsAttack().Gain(), 0);
            EXPECT_EQ(enemy.PhysicsAttack().CriticalRate(), 0);
            EXPECT_EQ(enemy.MagicAttack().CriticalRate(), 0);
        }
    }
}

// One turn of the holder runs the trigger once, and CanTrigger switches it off. Damage: 600 - 150
// = 450. LivingArmor: 600 + 150 = 750 hit points and 100 + 40 = 140 defence points; with 500, 400
// fill the hit points and the other 100 go to the defence points. DeathPact heals by
// "Buff_Value1", 600 + 70 = 670, not by "Buff_Value".
TEST_F(Catalogue, TriggersAfterEachTurnOfTheHolder) {
    struct Case {
        const char* name;
        bool canTrigger;
        std::initializer_list<std::pair<const char*, float>> values;
        float hp, def;  // after one turn, from 600 hit points and 100 defence points
    };
    const Case cases[] = {
        // Real damage: the defence points soak none of it.
        {"Damage", true, {{"Buff_Value", 150}}, 450, 100},
        {"Damage", false, {{"Buff_Value", 150}}, 600, 100},
        {"LivingArmor", true, {{"Buff_Value", 150}, {"Buff_Value1", 40}}, 750, 140},
        // Healing beyond full hit points fills the defence points.
        {"LivingArmor", true, {{"Buff_Value", 500}}, 1000, 200},
        {"DeathPact", true, {{"Buff_Value", 10}, {"Buff_Value1", 70}}, 670, 100},
        {"DeathPact", false, {{"Buff_Value", 10}, {"Buff_Value1", 70}}, 600, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.canTrigger ? "" : " (no trigger)"));
        // The points are set back for each case, since the turn of the case before has moved them;
        // clearing a buff does not undo what its triggers did.
        enemy.HP().HPValue(600);
        enemy.DEF().DEFValue(100);
        auto record = Record(c.name, c.values);
        record->CanTrigger(c.canTrigger);
        Attach(record, enemy, hero);
        Turn(enemy);
        EXPECT_FLOAT_EQ(enemy.HP().HPValue(), c.hp);
        EXPECT_FLOAT_EQ(enemy.DEF().DEFValue(), c.def);
        enemy.ClearBuff(record);
    }
}

// The bonus is the number of whole steps of lost hit points times the attack scale. With steps of
// 0.1 at 650 of 1000 the lost share is 0.35, so three whole steps give 3 x 0.05 = 0.15. Steps of
// 0.25 show the edge: 760 is still short of one step, 750 reaches it.
TEST_F(Catalogue, MartyrBloodGrowsInStepsOfLostHitPoints) {
    struct Case {
        float hpScale, attackScale;
        float hpValue;
        float steps;  // the step bonus
    };
    const Case cases[] = {
        {0.1f, 0.05f, 650, 0.15f},
        {0.25f, 0.05f, 1000, 0},
        {0.25f, 0.05f, 760, 0},
        {0.25f, 0.05f, 750, 0.05f},
        {0.25f, 0.05f, 510, 0.05f},
        {0.25f, 0.05f, 500, 0.1f},
        {0.25f, 0.05f, 250, 0.15f},
        {0.25f, 0.05f, 0, 0.2f},
        // No step size: no steps, only the flat bonus of the generic key.
        {0, 0.05f, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hpScale << " at " << c.hpValue);
        // Attaching at full hit points makes the starting bonus 0, so what is read later comes
        // from the change of hit points below.
        enemy.HP().ResetFull();
        auto record = Record("MartyrBlood", {{"DMG_HP_Scale", c.hpScale}, {"ATK_Physical_Scale", c.attackScale}});
        auto buff = std::dynamic_pointer_cast<Buffs::MartyrBloodBuff>(Attach(record, enemy, hero));
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->PreScale(), 0);
        // Followed through the hit points' change event.
        enemy.HP().HPValue(c.hpValue);
        EXPECT_FLOAT_EQ(buff->PreScale(), c.steps);
        // "ATK_Physical_Scale" counts twice: once as a generic key added on attach, and again as
        // the size of a step. The first case gives 1 + 0.05 + 0.15 = 1.2.
        EXPECT_FLOAT_EQ(enemy.PhysicsAttack().Scale(), 1 + c.attackScale + c.steps);
        enemy.ClearBuff(record);
        EXPECT_FLOAT_EQ(enemy.PhysicsAttack().Scale(), 1);
    }

    // The scale changes only when a step is crossed.
    auto record = Record("MartyrBlood", {{"DMG_HP_Scale", 0.25f}, {"ATK_Physical_Scale", 0.05f}});
    enemy.HP().ResetFull();
    Attach(record, enemy, hero);
    int changes = 0;
    // Subscribed after Attach, so the flat bonus written there is not counted.
    enemy.PhysicsAttack().ValueChanged.Subscribe([&](ValueEx&) { ++changes; });
    // The steps held are 0, 0, 1, 1, 2, 3 and 0 in turn. Moving from one bonus to another takes
    // the old one off and puts the new one on, which raises two events: 1 + 2 + 2 + 1 = 6.
    for (float hp : {900.0f, 800.0f, 740.0f, 600.0f, 300.0f, 200.0f, 900.0f}) enemy.HP().HPValue(hp);
    // A step on at 740; off and on at 300 and at 200; off at 900. Writes of +0 change nothing.
    EXPECT_EQ(changes, 6);
    enemy.ClearBuff(record);
}

// With a maximum of 0 the ratio would be 0 / 0. It reads as 0 instead, so everything counts as
// lost: 1 / 0.25 = 4 steps, 4 x 0.05 = 0.2. No hit points change here, so the bonus must already
// be worked out on attach.
TEST_F(Catalogue, MartyrBloodOnAPoolWithoutAMaximumReadsTheRatioZero) {
    Member& empty = battle.Enemy(Unit("empty", 0));
    auto record = Record("MartyrBlood", {{"DMG_HP_Scale", 0.25f}, {"ATK_Physical_Scale", 0.05f}});
    auto buff = std::dynamic_pointer_cast<Buffs::MartyrBloodBuff>(Attach(record, empty, hero));
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->PreScale(), 0.2f);
    // A NaN reaching the scale would spread into whatever is computed from it and could not be
    // subtracted out again.
    EXPECT_TRUE(std::isfinite(empty.PhysicsAttack().Scale()));
}

// The caster gets half of the blow: 400 x 0.5 = 200 takes the hero from 500 to 700, and the enemy
// still loses the full 400.
TEST_F(Catalogue, ImprisonmentHealsALivingCasterByAShareOfEachBlow) {
    // The hero's hit points are its team's pool.
    hero.HP().HPValue(500);
    auto record = Record("Imprisonment", {{"Buff_Value", 0.5f}});
    Attach(record, enemy, hero);
    enemy.TakeDamage(Blow(0, 0, 400));
    battle.Play();
    EXPECT_FLOAT_EQ(hero.HP().HPValue(), 700);
    EXPECT_FLOAT_EQ(enemy.HP().HPValue(), 600);

    // A healing of the holder heals nobody.
    const size_t attacks = battle.handler->cards->calls.size();
    enemy.TakeDamage(Blow(0, 0, 0, 100));
    battle.Play();
    EXPECT_FLOAT_EQ(hero.HP().HPValue(), 700);
    EXPECT_EQ(battle.handler->cards->calls.size(), attacks);

    // Nor is a dead caster healed, or brought back.
    hero.Die();
    enemy.TakeDamage(Blow(0, 0, 400));
    battle.Play();
    EXPECT_TRUE(hero.IsDead());
    EXPECT_FLOAT_EQ(hero.HP().HPValue(), 700);
    EXPECT_EQ(battle.handler->cards->calls.size(), attacks);
}

// The share is taken from a hit of the holder with a damage spell: 500 x 0.2 = 100 takes it from
// 500 to 600.
TEST_F(Catalogue, VampiricAuraHealsTheHolderFromItsDamageSpellHits) {
    // Reports a finished hit straight to the enemy without playing an attack. The spell is taken
    // by value, so moving it into the action leaves the caller's damageSpell usable for the later
    // hit.
    auto hitWith = [&](Ptr<SpellInfo> spell, float physical) {
        auto attack = std::make_shared<AttackAction>();
        attack->Actor(&enemy);
        attack->SpellInfo(std::move(spell));
        auto damage = std::make_shared<AttackDamage>();
        damage->Attack(attack);
        damage->Target(&hero);
        damage->PhysicsDamage().Attack(physical);
        enemy.NotifyHitTarget(damage);
        battle.Play();
    };
    auto damageSpell = std::make_shared<SpellInfo>();
    damageSpell->SpellType(SpellType::Damage);
    enemy.HP().HPValue(500);
    auto record = Record("VampiricAura", {{"HL_HP_Percent", 0.2f}});
    Attach(record, enemy, enemy);

    hitWith(damageSpell, 500);
    EXPECT_FLOAT_EQ(enemy.HP().HPValue(), 600);
    // The damage is the same 500 as before and just the spell type differs, so the type alone
    // decides.
    hitWith(SpellInfo::CreateHealingSpell(300, 0, 0), 500);
    EXPECT_FLOAT_EQ(enemy.HP().HPValue(), 600);
    // Without its required value the aura heals nothing.
    enemy.ClearBuff(record);
    Attach(Record("VampiricAura", {}), enemy, enemy);
    hitWith(damageSpell, 500);
    EXPECT_FLOAT_EQ(enemy.HP().HPValue(), 600);
}

}  // namespace
}  // namespace Zentro::Glimmark
