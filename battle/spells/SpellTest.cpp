/*
 * Tests how a spell is chosen, when it may cast, what damage or healing it works out and which
 * targets receive its buff. Small builders make records, units and attacks with round numbers, so
 * that expected values can be worked out by hand. Random draws come from scripted sources
 * installed for a scope; a percentage roll succeeds when the draw is below the rate, so 99 fails
 * all but a certain chance and 0 passes any rate above zero. Some tests call a spell directly,
 * others play a whole action through the director.
 */
#include "battle/spells/Spell.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

#include "battle/DestroyScore.h"
#include "battle/FixedRandomSource.h"
#include "battle/RandomHelper.h"
#include "battle/actions/AttackAction.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/SpellPool.h"
#include "battle/spells/SpellRegistry.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/UnitTesting.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Testing::UnitBattle;

// The range stays One, the target side Enemy and the parameter map empty, so a test adds just the
// parameters it is about.
Ptr<SpellInfo> Record(TriggerType trigger, DamageType damageType = DamageType::Physics) {
    auto spell = std::make_shared<SpellInfo>();
    spell->Name("Strike");
    spell->TriggerType(trigger);
    spell->DamageType(damageType);
    return spell;
}

// Physical and magic attack are equal, so the record's damage type alone decides which part of the
// damage is filled. The critical rate of 0 keeps a draw of 0 from turning a plain physical hit
// into a critical one, and 10000 hit points outlast the blows dealt here.
Ptr<MonsterInfo> Unit(float attack, float defense = 0, std::vector<Ptr<SpellInfo>> spells = {}) {
    auto unit = std::make_shared<MonsterInfo>();
    unit->Name("Unit");
    unit->HP(10000);
    unit->Element(Element::Fire);
    unit->PhysicsAttack(attack);
    unit->MagicAttack(attack);
    unit->PhysicsDefense(defense);
    unit->MagicDefense(defense);
    unit->PhysicsCriticalRate(0);
    unit->Spells() = std::move(spells);
    return unit;
}

// The target is given outright, so no draw is spent on picking one and a test that counts draws
// sees the rolls of the hit alone.
Ptr<AttackAction> AttackOn(Member& actor, const Ptr<SpellInfo>& spell, Member& target) {
    auto attack = std::make_shared<AttackAction>();
    attack->Actor(&actor);
    attack->SpellInfo(spell);
    auto targets = std::make_shared<Targets>();
    targets->AddTarget(&target);
    attack->Targets(targets);
    return attack;
}

// 6 fire gems, 2 fire chains and 3 combos.
Ptr<DestroyScore> Score() {
    auto score = std::make_shared<DestroyScore>();
    score->AddDestroyCount(static_cast<int32_t>(Element::Fire), 6);
    score->AddChainCount(static_cast<int32_t>(Element::Fire), 2);
    score->Combo(3);
    return score;
}

// Counts how often the damage hook runs, which shows whether a hit got as far as having its
// numbers filled in.
class CountingSpell : public Spell {
public:
    using Spell::Spell;
    int fixed = 0;

protected:
    void OnFixDamage(const Ptr<AttackDamage>&) override { ++fixed; }
};

TEST(Spell, MadeByTheFullNameOfItsImplementation) {
    struct FireBallSpell : Spell {
        using Spell::Spell;
    };
    struct SnipeSpell : Spell {
        using Spell::Spell;
    };
    SpellRegistry registry;
    registry.Add(SpellRegistry::FullName("FireBall"), [](const Ptr<SpellInfo>& info, Member* speller) {
        return std::make_shared<FireBallSpell>(info, speller);
    });
    registry.Add("Zentro.Glimmark.Spells.SnipeSpell", [](const Ptr<SpellInfo>& info, Member* speller) {
        return std::make_shared<SnipeSpell>(info, speller);
    });
    // Name and implementation are set apart, so the cases can show which of the two selects the
    // class.
    auto record = [](const char* name, const char* implementation) {
        auto info = std::make_shared<SpellInfo>();
        info->Name(name);
        info->AssemblyType(implementation);
        return info;
    };
    const Ptr<Spell> fireBall = registry.Create(record("Blaze", "FireBall"), nullptr);
    // Spell has virtual methods, so typeid on the dereferenced pointer gives the class of the
    // object actually made, not the pointer's declared type.
    EXPECT_EQ(typeid(*fireBall), typeid(FireBallSpell));
    const Ptr<Spell> unknown = registry.Create(record("Blaze", "NoSuchClass"), nullptr);
    EXPECT_EQ(typeid(*unknown), typeid(Spell));
    // With an empty implementation the name "Snipe" is used instead, and it matches the class
    // registered under its full name written out.
    const Ptr<SpellInfo> snipe = record("Snipe", "");
    EXPECT_EQ(typeid(*registry.Create(snipe, nullptr)), typeid(SnipeSpell));
    EXPECT_EQ(snipe->AssemblyType(), "Snipe");
    const Ptr<Spell> builtIn = Spell::CreateSpell(SpellInfo::CreateEnemyAttack(DamageType::Magic), nullptr);
    EXPECT_EQ(typeid(*builtIn), typeid(Spell));
}

TEST(Spell, TheDefaultAttackAddsGemsChainsAndCombos) {
    UnitBattle battle;
    const Ptr<SpellInfo> spell = Record(TriggerType::Default);
    spell->AdditionalValues().Set("Damage", StepValue(10, 0));
    Member& hero = battle.Ally(Unit(100, 0, {spell}));
    const Ptr<DestroyScore> score = Score();
    battle.director->PlayerDestroyScore(score);
    // Each of the 6 fire gems adds the Damage parameter of 10, giving 60, and the unit's own
    // attack of 100 makes 160. Chains and combos do not add to that sum but supply the factor
    // 1.26.
    EXPECT_FLOAT_EQ(hero.DefaultSpell()->GemAttack(), 60);
    EXPECT_FLOAT_EQ(hero.DefaultSpell()->FinalAttack(), 160 * 1.26f);

    struct Case {
        const char* name;
        float defense;
        float attackerScale;
        float criticalRate;
        float scale;
        float damage;
    };
    // Without defence the damage is 160 * 1.26 = 201.6, and a defence of 3500 halves it to 100.8.
    // In the critical case the attacker's extra 0.2 is added to 1.26 before the critical factor
    // doubles the sum: (1.26 + 0.2) * 2 = 2.92.
    const Case cases[] = {
        {"no defence", 0, 1, 0, 1.26f, 201.6f},
        {"defence at the factor", 3500, 1, 0, 1.26f, 100.8f},
        {"critical", 0, 1.2f, 1, 2.92f, 160 * 2.92f},
    };
    for (const Case& c : cases) {
        Member& enemy = battle.Enemy(Unit(0, c.defense));
        // The hero is shared by all cases, so the three attack values are set anew each time,
        // while every case gets a fresh enemy.
        hero.PhysicsAttack().Scale(c.attackerScale);
        hero.PhysicsAttack().CriticalRate(c.criticalRate);
        hero.PhysicsAttack().CriticalDamage(2);
        FixedRandomSource draws({99});
        RandomHelper::Scope scope(&draws);
        const auto attack = AttackOn(hero, spell, enemy);
        const Ptr<AttackDamage> damage = hero.DefaultSpell()->GetDamage(attack, &enemy, 0, score.get());
        // One draw goes to the hit roll and one to the critical roll, and the single scripted 99
        // answers both. The critical roll still succeeds in the last case because its rate is 1.
        EXPECT_EQ(draws.Drawn(), 2u) << c.name;
        EXPECT_FALSE(damage->IsMiss()) << c.name;
        EXPECT_EQ(damage->IsCritical(), c.criticalRate > 0) << c.name;
        EXPECT_FLOAT_EQ(damage->PhysicsDamage().Attack(), 160) << c.name;
        EXPECT_FLOAT_EQ(damage->PhysicsDamage().Defense(), c.defense) << c.name;
        EXPECT_FLOAT_EQ(damage->PhysicsDamage().Scale(), c.scale) << c.name;
        EXPECT_NEAR(damage->PhysicsDamage().NoAbosorbDamage(), c.damage, 1e-3f) << c.name;
        EXPECT_EQ(damage->MagicDamage().Attack(), 0) << c.name;
    }

    // Without a score (the enemies of a level battle) neither gems nor chains count.
    Member& enemy = battle.Enemy(Unit(0));
    // The last case left a scale of 1.2 and a certain critical, which would distort the plain
    // attack of 100.
    hero.PhysicsAttack().Scale(1);
    hero.PhysicsAttack().CriticalRate(0);
    // The director still holds the score here, so it is the null argument that takes gems and
    // chains out. FinalAttack and GemAttack take no score and follow the director's instead,
    // dropping to 0 once that is cleared.
    const Ptr<AttackDamage> plain = hero.DefaultSpell()->GetDamage(AttackOn(hero, spell, enemy), &enemy, 0, nullptr);
    EXPECT_FLOAT_EQ(plain->PhysicsDamage().Attack(), 100);
    EXPECT_FLOAT_EQ(plain->PhysicsDamage().Scale(), 1);
    battle.director->PlayerDestroyScore(nullptr);
    EXPECT_EQ(hero.DefaultSpell()->FinalAttack(), 0);
    EXPECT_EQ(hero.DefaultSpell()->GemAttack(), 0);
}

TEST(Spell, TheUniqueSkillIgnoresGemsAndNeverMisses) {
    UnitBattle battle;
    const Ptr<SpellInfo> spell = Record(TriggerType::Active, DamageType::Magic);
    spell->AdditionalValues().Set("X", StepValue(2, 0));
    spell->AdditionalValues().Set("Y", StepValue(50, 0));
    spell->AdditionalValues().Set("Damage", StepValue(20, 5));
    spell->Level(2);
    Member& hero = battle.Ally(Unit(100, 0, {spell}));
    Member& enemy = battle.Enemy(Unit(0));
    // A certain dodge together with a draw of 99 would make an attack that can miss do so.
    enemy.MagicDefense().DodgeRate(1);
    const Ptr<DestroyScore> score = Score();
    FixedRandomSource draws({99});
    RandomHelper::Scope scope(&draws);
    const Ptr<AttackDamage> damage =
        hero.UniqueSpell()->GetDamage(AttackOn(hero, spell, enemy), &enemy, 0, score.get());
    EXPECT_FALSE(damage->IsMiss());
    // The attack is X times the unit's attack, plus Y, plus Damage at level 2: 100 * 2 + 50 + (20
    // + 5 * 2) = 280. The score is passed in but leaves no trace, so the scale stays 1.
    EXPECT_FLOAT_EQ(damage->MagicDamage().Attack(), 280);
    EXPECT_FLOAT_EQ(damage->MagicDamage().Scale(), 1);
}

// The attack and defence scales are netted before they join the hit's scale, so equal scales (both
// sides under the same scale buff) cancel exactly: 999 of 1000 hit points leaves the target 1, alive.
TEST(Spell, EqualAttackAndDefenceScalesCancelExactly) {
    // 0.5 is exact in binary while the other three are rounded, so adding 1 and the two scales in
    // a different order could leave a tiny remainder.
    for (float bonus : {-0.2f, 0.07f, 0.15f, 0.5f}) {
        UnitBattle battle;
        const Ptr<SpellInfo> spell = Record(TriggerType::Active);
        Member& hero = battle.Ally(Unit(999, 0, {spell}));
        hero.Load();
        volatile float one = 1.0f;  // the scale as a buff leaves it, not folded by the compiler
        hero.PhysicsAttack().Scale(one + bonus);
        auto foe = Unit(0);
        foe->HP(1000);
        Member& enemy = battle.Enemy(foe);
        enemy.PhysicsDefense().Scale(one + bonus);
        FixedRandomSource draws({99});
        RandomHelper::Scope scope(&draws);
        // The comparison is exact on purpose: EXPECT_FLOAT_EQ would accept the small rounding
        // error this test is there to catch.
        EXPECT_EQ(hero.UniqueSpell()->GetDamage(AttackOn(hero, spell, enemy), &enemy, 0, nullptr)
                      ->PhysicsDamage()
                      .Scale(),
                  1.0f)
            << bonus;
        // The same blow is then played as a real action. The record has no X, so the full attack
        // of 999 is dealt, and a scale slightly above 1 could take the last hit point.
        battle.director->Execute(hero.TakeAction(spell));
        battle.Play();
        EXPECT_EQ(enemy.HP().HPValue(), 1.0f) << bonus;
        battle.director->CheckDeadMember();
        EXPECT_FALSE(enemy.IsDead()) << bonus;
    }
}

TEST(Spell, AMissFillsNothing) {
    UnitBattle battle;
    const Ptr<SpellInfo> spell = Record(TriggerType::Enemy);
    Member& enemy = battle.Enemy(Unit(100, 0, {spell}));
    Member& hero = battle.Ally(Unit(0));
    // The dodge rate exceeds the hit rate, 0.5 against 0.6, so even a draw of 0, the best
    // possible, misses.
    enemy.PhysicsAttack().HitRate(0.5f);
    hero.PhysicsDefense().DodgeRate(0.6f);
    CountingSpell counting(spell, &enemy);
    FixedRandomSource draws({0});
    RandomHelper::Scope scope(&draws);
    const Ptr<AttackDamage> damage = counting.GetDamage(AttackOn(enemy, spell, hero), &hero, 0, nullptr);
    EXPECT_TRUE(damage->IsMiss());
    // The miss ends the work after the hit roll: no critical roll is drawn and the hook is not
    // called.
    EXPECT_EQ(draws.Drawn(), 1u);
    EXPECT_EQ(damage->PhysicsDamage().Attack(), 0);
    EXPECT_EQ(damage->TotalDamage(), 0);
    EXPECT_EQ(counting.fixed, 0);
}

TEST(Spell, TheHealingRecordHealsExactlyWhatItSays) {
    UnitBattle battle;
    // Zero hit points and zero energy add no parameters, which leaves HL_DEF and X as the two
    // entries.
    const Ptr<SpellInfo> spell = SpellInfo::CreateHealingSpell(0, 50, 0);
    EXPECT_EQ(spell->AdditionalValues().Count(), 2u);
    EXPECT_TRUE(spell->AdditionalValues().ContainsKey("HL_DEF"));
    EXPECT_TRUE(spell->AdditionalValues().ContainsKey("X"));
    Member& hero = battle.Ally(Unit(500));
    CountingSpell healing(spell, &hero);
    // Both values would spoil an ordinary attack, one by a certain dodge and the other by a
    // certain critical, yet the healing record reports a hit rate of 1 and a critical rate of 0.
    hero.PhysicsDefense().DodgeRate(1);
    hero.MagicAttack().CriticalRate(1);
    EXPECT_EQ(healing.GetHitRate(hero), 1);
    EXPECT_EQ(healing.GetCriticalRate(hero), 0);
    auto attack = std::make_shared<AttackAction>();
    attack->Actor(&hero);
    attack->SpellInfo(spell);
    // No targets were set on the attack; it works them out from the record's Self range when
    // asked.
    ASSERT_EQ(attack->Targets()->TargetList().size(), 1u);
    EXPECT_EQ(attack->Targets()->TargetList()[0]->Member(), &hero);
    const Ptr<AttackDamage> damage = healing.GetDamage(attack, &hero, 0, nullptr);
    EXPECT_FALSE(damage->IsMiss());
    EXPECT_FALSE(damage->IsCritical());
    // The hero's magic attack of 500 must not show up in the healing, which the X of 0 ensures.
    EXPECT_EQ(damage->HPHealing().Value(), 0);
    EXPECT_EQ(damage->DEFHealing().Value(), 50);
    EXPECT_EQ(damage->EnergyHealing().Value(), 0);
    EXPECT_EQ(healing.fixed, 1);
}

TEST(Spell, ControlEffectsEnergyAndGemsDecideWhetherItCasts) {
    UnitBattle battle;
    const Ptr<SpellInfo> physics = Record(TriggerType::Enemy, DamageType::Physics);
    const Ptr<SpellInfo> magic = Record(TriggerType::Enemy, DamageType::Magic);
    struct Case {
        bool disarmed, silenced, physicsCasts, magicCasts;
    };
    // Being disarmed blocks the physical spell and being silenced the magic one, each leaving the
    // other usable.
    const Case cases[] = {
        {false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {true, true, false, false}};
    for (const Case& c : cases) {
        Member& member = battle.Enemy(Unit(100));
        if (c.disarmed) member.Disarm();
        if (c.silenced) member.Silence();
        EXPECT_EQ(Spell(physics, &member).CanCast(), c.physicsCasts) << c.disarmed << c.silenced;
        EXPECT_EQ(Spell(magic, &member).CanCast(), c.magicCasts) << c.disarmed << c.silenced;
    }

    const Ptr<SpellInfo> gems = Record(TriggerType::Default);
    Member& hero = battle.Ally(Unit(100, 0, {gems}));
    // There is no score yet, and then one with 9 water gems. Neither helps a fire hero, whose
    // default attack needs at least one gem of its own element.
    EXPECT_FALSE(hero.DefaultSpell()->CanCast());
    auto score = std::make_shared<DestroyScore>();
    score->AddDestroyCount(static_cast<int32_t>(Element::Water), 9);
    battle.director->PlayerDestroyScore(score);
    EXPECT_FALSE(hero.DefaultSpell()->CanCast());
    score->AddDestroyCount(static_cast<int32_t>(Element::Fire), 1);
    EXPECT_TRUE(hero.DefaultSpell()->CanCast());

    auto unique = Record(TriggerType::Active);
    unique->EnergyNeeded(30);
    Spell skill(unique, &hero);
    // 29 is one short of the 30 needed, so the second gain is what allows the cast.
    hero.Energy().Gain(29);
    EXPECT_FALSE(skill.CanCast());
    hero.Energy().Gain(30);
    EXPECT_TRUE(skill.CanCast());
}

// Answers `pick` for a draw among `among`, 0 for every other draw.
class PickSource : public IRandomSource {
public:
    // Telling draws apart by their upper bound lets a test steer one choice without knowing where
    // it falls in the order of draws.
    PickSource(int32_t among, int32_t pick) : among_(among), pick_(pick) {}
    int32_t Random(int32_t max) override { return max == among_ ? pick_ : 0; }

private:
    int32_t among_, pick_;
};

Ptr<BuffInfo> MarkOf(const Ptr<SpellInfo>& spell) {
    // The parameter must be set before the buff record is asked for, or the result is null. The id
    // is the base cut to 77; the step of 3 plays no part, or level 1 would give 80.
    spell->AdditionalValues().Set("Buff", StepValue(77.9f, 3));
    const Ptr<BuffInfo> buff = spell->BuffInfo();
    buff->Name("Mark");
    buff->Rate(1);
    return buff;
}

TEST(Spell, OnlyTheDrawnBuffTargetsCanCarryTheBuff) {
    UnitBattle battle;
    const Ptr<SpellInfo> spell = Record(TriggerType::Enemy);
    spell->AttackRange(AttackRange::All);
    const Ptr<BuffInfo> buff = MarkOf(spell);
    EXPECT_EQ(buff->Id(), 77);
    EXPECT_EQ(spell->BuffInfo(), buff);
    // One of five targets may carry the buff and the source picks index 2. Other draws are 0, so
    // every hit lands and the buff rolls succeed, leaving the choice of target as the only thing
    // that can keep the buff away.
    buff->MaxTargets(1);
    Member& hero = battle.Ally(Unit(100, 0, {spell}));
    hero.Load();
    std::vector<Member*> enemies;
    for (int i = 0; i < 5; ++i) enemies.push_back(&battle.Enemy(Unit(0)));
    PickSource source(5, 2);
    RandomHelper::Scope scope(&source);
    battle.director->Execute(hero.TakeAction(spell));
    battle.Play();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(enemies[i]->GetBuff("Mark") != nullptr, i == 2) << i;
    // An enemy that was not picked for the buff still takes the full blow of 100.
    EXPECT_EQ(enemies[0]->HP().HPValue(), 10000 - 100);
}

TEST(Spell, TheBuffRollsAgainstTheTargetLevel) {
    UnitBattle battle;
    const Ptr<SpellInfo> spell = Record(TriggerType::Enemy);
    const Ptr<BuffInfo> buff = MarkOf(spell);
    Member& hero = battle.Ally(Unit(100, 0, {spell}));
    struct Case {
        int32_t maxLevel, targetLevel, draw;
        bool lands;
    };
    // A limit of 0 means no limit, and a target at the limit is always affected. Ten levels above
    // it the chance is 80 percent, so 79 lands and 80 does not; fifty levels above it even a draw
    // of 0 fails.
    const Case cases[] = {
        {0, 99, 99, true}, {40, 40, 99, true}, {40, 50, 79, true}, {40, 50, 80, false}, {40, 90, 0, false},
    };
    for (const Case& c : cases) {
        buff->MaxAttachLevel(c.maxLevel);
        auto unit = Unit(0);
        unit->Level(c.targetLevel);
        // A new enemy for each case keeps a mark that landed earlier from being counted again.
        Member& enemy = battle.Enemy(unit);
        FixedRandomSource draws({c.draw});
        RandomHelper::Scope scope(&draws);
        hero.DefaultSpell()->AttachBuff(buff, &enemy, 1);
        battle.Play();
        EXPECT_EQ(enemy.GetBuff("Mark") != nullptr, c.lands) << c.maxLevel << " vs " << c.targetLevel;
    }
}

TEST(Spell, EveryHitThatLandsTriesTheBuff) {
    UnitBattle battle;
    const Ptr<SpellInfo> spell = Record(TriggerType::Enemy);
    spell->AdditionalValues().Set("HIT_Total", StepValue(3, 0));
    const Ptr<BuffInfo> buff = MarkOf(spell);
    buff->Rate(0.5f);
    Member& hero = battle.Ally(Unit(100, 0, {spell}));
    hero.PhysicsAttack().HitRate(0.5f);
    hero.Load();
    Member& enemy = battle.Enemy(Unit(0));
    // The target pick, then per hit: the hit roll, the critical roll and, on a hit, the buff roll,
    // then the level roll when that succeeds. Hit 1 lands without the buff, hit 2 lands with it,
    // hit 3 misses.
    FixedRandomSource draws({0, 0, 99, 60, 0, 99, 10, 0, 99});
    RandomHelper::Scope scope(&draws);
    battle.director->Execute(hero.TakeAction(spell));
    battle.Play();
    EXPECT_EQ(draws.Drawn(), 9u);
    EXPECT_TRUE(enemy.GetBuff("Mark"));
    // Two of the three hits land for 100 each, and the buff roll has no effect on the damage.
    EXPECT_FLOAT_EQ(enemy.HP().HPValue(), 10000 - 200);
}

TEST(SpellPool, HoldsTheDemonstrationRecords) {
    const Ptr<SpellInfo>& impale = SpellPool::Pool().GetSpell("Impale");
    EXPECT_EQ(impale->AttackRange(), AttackRange::Two);
    // The value at level 2 is 20 + 5 * 2 = 30, so the step counts once per level, level 1
    // included.
    EXPECT_FLOAT_EQ(SpellInfo::GetAdditionalValue(impale->AdditionalValues(), "Default", 2, 0), 30);
    EXPECT_EQ(SpellPool::Pool().Spells().size(), 5u);
    // The lower-case name shows that the search is case-sensitive.
    EXPECT_THROW(SpellPool::Pool().GetSpell("impale"), std::out_of_range);
}

}  // namespace
}  // namespace Zentro::Glimmark
