/*
 * Checks the catalogue's spell classes at three depths: the targets a spell picks, the numbers of
 * a single computed hit, and the life, energy and buffs left after a whole attack. Tests that play
 * do it on Battle, which supplies the teams, the director and a fixed sequence of random draws. A
 * typical case builds a record, has Speller load a hero holding it, adds foes with chosen hit
 * points, then calls GetPreferredTargets, HitOf or Cast. Where a table of cases needs a battle,
 * each case builds a new one, so no draw, wound or buff carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/Config.h"
#include "battle/DestroyScore.h"
#include "battle/FixedRandomSource.h"
#include "battle/RandomHelper.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/spells/BloodSacrificeSpell.h"
#include "battle/spells/ChainFrostSpell.h"
#include "battle/spells/ChakraEnergySpell.h"
#include "battle/spells/CullingBladeSpell.h"
#include "battle/spells/DEFSpell.h"
#include "battle/spells/DeathSpell.h"
#include "battle/spells/DieoutAxeSpell.h"
#include "battle/spells/FireBallSpell.h"
#include "battle/spells/GodEclipseSpell.h"
#include "battle/spells/HealingChakraEnergySpell.h"
#include "battle/spells/HellfireSpell.h"
#include "battle/spells/HoloSpell.h"
#include "battle/spells/LifePulseSpell.h"
#include "battle/spells/MysticSnakeSpell.h"
#include "battle/spells/PoisonousBiteSpell.h"
#include "battle/spells/RandomShootSpell.h"
#include "battle/spells/ShadowPressureSpell.h"
#include "battle/spells/SnipeSpell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/SpellRegistry.h"
#include "battle/spells/SprintSpell.h"
#include "battle/spells/TacticalNukeSpell.h"
#include "battle/spells/Targets.h"
#include "battle/spells/VenomOrbSpell.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/UnitTesting.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Params = std::initializer_list<std::pair<const char*, float>>;
using Testing::UnitBattle;

// Both attacks get the same power, so a physical and a magic spell start from the same 100.
// Critical rates are zero to keep the expected damage exact; a test that wants a critical sets it
// on the member. The Fire element matches the gems that Score counts.
Ptr<MonsterInfo> Unit(const std::string& name, float hp = 1000, float attack = 100) {
    auto unit = std::make_shared<MonsterInfo>();
    unit->Name(name);
    unit->HP(hp);
    unit->Element(Element::Fire);
    unit->PhysicsAttack(attack);
    unit->MagicAttack(attack);
    unit->PhysicsCriticalRate(0);
    unit->MagicCriticalRate(0);
    return unit;
}

// A unique skill (never misses) whose Name selects the class; every parameter has no step.
Ptr<SpellInfo> Record(const std::string& implementation, Params params = {},
                      DamageType damageType = DamageType::Physics) {
    auto spell = std::make_shared<SpellInfo>();
    spell->Name(implementation);
    spell->TriggerType(TriggerType::Active);
    spell->DamageType(damageType);
    for (const auto& [key, value] : params) spell->AdditionalValues().Set(key, StepValue(value, 0));
    return spell;
}

// A battle of the kind with a fixed draw sequence: by default every roll of rate 1 succeeds and
// every roll of a lower rate fails.
class Battle : public UnitBattle {
public:
    // The draws are moved into source first and scope_ then installs its address, in the order the
    // two members are declared. The UnitBattle base is built before either, so the fixed draws are
    // not yet in place during its constructor.
    explicit Battle(BattleType type = BattleType::PVE, std::vector<int32_t> draws = {99})
        : UnitBattle(type), source(std::move(draws)), scope_(&source) {}
    // An executor whose animations never complete is never released.
    ~Battle() { Play(); }
    // scope_ was given the address of this object's source; a copy would refer to the draws of
    // another battle.
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // The hero holding the record, loaded.
    Member& Speller(const Ptr<SpellInfo>& spell, float hp = 1000, float attack = 100) {
        // The record goes into the unit before the member is made from it, and Load then readies
        // the member's spells. The tests read UniqueSpell or Spells from the hero returned here.
        auto unit = Unit("hero", hp, attack);
        unit->Spells() = {spell};
        Member& hero = Ally(unit);
        hero.Load();
        return hero;
    }
    Member& Foe(const std::string& name, float hp, float left) {
        // The unit's hit points set the maximum and left sets the current value, so (3000, 300) is
        // an enemy at a tenth of its life. An hp of 0 makes an enemy without a maximum, the case
        // where a share of life would be 0 / 0.
        Member& enemy = Enemy(Unit(name, hp));
        enemy.HP().HPValue(left);
        return enemy;
    }
    // One hit of the speller's attack on that target, computed but not applied.
    static Ptr<AttackDamage> HitOf(Member& speller, const Ptr<SpellInfo>& spell, Member& target,
                                   const IDestroyScore* score = nullptr) {
        // Builds by hand the attack that Cast would have the member make, so the damage can be
        // read before anything is applied. The target keeps its hit points, and no reaction such
        // as a refund or healing runs.
        auto attack = std::make_shared<AttackAction>();
        attack->Actor(&speller);
        attack->SpellInfo(spell);
        auto targets = std::make_shared<Targets>();
        // GetDamage rolls hit and critical on the target's entry, so the target has to be listed
        // even for this single hit.
        targets->AddTarget(&target);
        attack->Targets(targets);
        return attack->Spell()->GetDamage(attack, &target, 0, score);
    }
    // The attack played to its end, with every reaction it starts.
    void Cast(Member& speller, const Ptr<SpellInfo>& spell) {
        // A test that wants a gem score has to give it to the director before this call. Life and
        // energy are read only after Play, when the started actions have run out.
        director->Execute(speller.TakeAction(spell));
        Play();
    }

    FixedRandomSource source;

private:
    // Declared after source so that it is built later and destroyed earlier: the installed source
    // is still alive whenever the scope refers to it. Play in the destructor body runs before both
    // go, so late draws still come from the fixed sequence.
    RandomHelper::Scope scope_;
};

// Keeps list order and repeated members, so comparing the result with a vector checks the order of
// the choice and how often one member was picked.
std::vector<std::string> NamesOf(const Targets& targets) {
    std::vector<std::string> names;
    for (const Ptr<Target>& t : targets.TargetList()) names.push_back(t->Member()->ToString());
    return names;
}

// In list order, like NamesOf. ChainFrost is checked for the wave number here, ShadowPressure for
// 0 on its first target and -1 on the others.
std::vector<int32_t> PrioritiesOf(const Targets& targets) {
    std::vector<int32_t> priorities;
    for (const Ptr<Target>& t : targets.TargetList()) priorities.push_back(t->Priority());
    return priorities;
}

// 4 fire gems, 2 fire chains and 3 combos.
Ptr<DestroyScore> Score() {
    auto score = std::make_shared<DestroyScore>();
    score->AddDestroyCount(static_cast<int32_t>(Element::Fire), 4);
    score->AddChainCount(static_cast<int32_t>(Element::Fire), 2);
    score->Combo(3);
    return score;
}

// The factor expected of Score: its 2 chains and 3 combos weighted by the configured factors. With
// factors of 0.1 and 0.2 it would be 1 + 0.2 + 0.6 = 1.8. The 4 gems do not enter it. Change the
// counts here and in Score together.
float GemBonus() { return 1 + 2 * Config::ChainAttackFactor() + 3 * Config::ComboAttackFactor(); }

TEST(SpellCatalogue, EveryClassBuiltByItsImplementationName) {
    struct Case {
        const char* name;
        std::type_index type;
    };
    // Written out apart from the macro list of the catalogue, so a class added there is not
    // checked until it also gets a row here.
    const Case cases[] = {
        {"BloodSacrifice", typeid(Spells::BloodSacrificeSpell)},
        {"ChainFrost", typeid(Spells::ChainFrostSpell)},
        {"ChakraEnergy", typeid(Spells::ChakraEnergySpell)},
        {"CullingBlade", typeid(Spells::CullingBladeSpell)},
        {"DEF", typeid(Spells::DEFSpell)},
        {"Death", typeid(Spells::DeathSpell)},
        {"DieoutAxe", typeid(Spells::DieoutAxeSpell)},
        {"FireBall", typeid(Spells::FireBallSpell)},
        {"GodEclipse", typeid(Spells::GodEclipseSpell)},
        {"HealingChakraEnergy", typeid(Spells::HealingChakraEnergySpell)},
        {"Hellfire", typeid(Spells::HellfireSpell)},
        {"Holo", typeid(Spells::HoloSpell)},
        {"LifePulse", typeid(Spells::LifePulseSpell)},
        {"MysticSnake", typeid(Spells::MysticSnakeSpell)},
        {"PoisonousBite", typeid(Spells::PoisonousBiteSpell)},
        {"RandomShoot", typeid(Spells::RandomShootSpell)},
        {"ShadowPressure", typeid(Spells::ShadowPressureSpell)},
        {"Snipe", typeid(Spells::SnipeSpell)},
        {"Sprint", typeid(Spells::SprintSpell)},
        {"TacticalNuke", typeid(Spells::TacticalNukeSpell)},
        {"VenomOrb", typeid(Spells::VenomOrbSpell)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SpellRegistry::Catalogue().Contains(SpellRegistry::FullName(c.name))) << c.name;
        // The Name selects no class, so the right type can only come from AssemblyType. The other
        // tests set just the Name, which covers the second way of selecting a class. No speller is
        // needed to build the object.
        auto info = Record("Other");
        info->AssemblyType(c.name);
        const Ptr<Spell> spell = Spell::CreateSpell(info, nullptr);
        // typeid on a reference to a polymorphic base yields the class of the object itself; on
        // the pointer it would yield the pointer's type for every row.
        const Spell& s = *spell;
        EXPECT_EQ(std::type_index(typeid(s)), c.type) << c.name;
    }
}

// The weakest, strongest and lowest-share picks over enemies at 600/1000, 300/3000, 300/600 and
// 900/900 hit points.
TEST(SpellCatalogue, SingleTargetChoices) {
    struct Case {
        const char* implementation;
        BattleType type;
        bool taunted;
        const char* target;
    };
    // The shares of life are a 0.6, b 0.1, c 0.5 and d 1. By hit points b and c tie at 300, and b
    // stands first. PoisonousBite takes d, the one with the most hit points, in PVE, but a random
    // enemy in PVP: draw 2 is the third, c, unless a taunter forces d. HealingChakraEnergy picks
    // on its own side, where the hero is alone.
    const Case cases[] = {
        {"Snipe", BattleType::PVE, false, "b"},
        {"Hellfire", BattleType::PVE, false, "b"},
        {"DieoutAxe", BattleType::PVE, false, "b"},
        {"Death", BattleType::PVE, false, "b"},
        // The share of life ignores the taunter.
        {"Death", BattleType::PVE, true, "b"},
        {"PoisonousBite", BattleType::PVE, false, "d"},
        {"PoisonousBite", BattleType::PVP, false, "c"},
        {"PoisonousBite", BattleType::PVP, true, "d"},
        {"HealingChakraEnergy", BattleType::PVE, false, "hero"},
    };
    for (const Case& c : cases) {
        // The random pick among four draws 2.
        Battle battle(c.type, {2});
        const Ptr<SpellInfo> spell = Record(c.implementation);
        Member& hero = battle.Speller(spell);
        battle.Foe("a", 1000, 600);
        battle.Foe("b", 3000, 300);
        battle.Foe("c", 600, 300);
        Member& d = battle.Foe("d", 900, 900);
        if (c.taunted) hero.TauntTarget(&d);
        const Ptr<Targets> targets = hero.UniqueSpell()->GetPreferredTargets();
        EXPECT_EQ(NamesOf(*targets), std::vector<std::string>{c.target}) << c.implementation;
    }
}

// Two enemies with equal life and equal maximum leave only the team order to decide. Snipe and
// Death keep the first, while PoisonousBite in PVE ends on the last. Changing a comparison between
// strict and non-strict in such a choice would show here.
TEST(SpellCatalogue, TiesGoToTheFirstOrTheLastInTeamOrder) {
    Battle battle;
    Member& hero = battle.Speller(Record("Snipe"));
    battle.Foe("a", 1000, 500);
    battle.Foe("b", 1000, 500);
    EXPECT_EQ(NamesOf(*hero.UniqueSpell()->GetPreferredTargets()), std::vector<std::string>{"a"});
    // Built beside the hero's own spell and never attached: choosing targets needs only the record
    // and the speller.
    EXPECT_EQ(NamesOf(*Spell::CreateSpell(Record("PoisonousBite"), &hero)->GetPreferredTargets()),
              std::vector<std::string>{"b"});
    EXPECT_EQ(NamesOf(*Spell::CreateSpell(Record("Death"), &hero)->GetPreferredTargets()),
              std::vector<std::string>{"a"});
}

TEST(SpellCatalogue, NoLivingEnemyMeansNoTarget) {
    for (const char* implementation :
         {"Snipe", "Hellfire", "DieoutAxe", "Death", "PoisonousBite", "TacticalNuke", "RandomShoot", "ChainFrost"}) {
        Battle battle;
        // Both counts are given so that the spells that strike several times would have targets to
        // list if the enemy lived. The others pay no attention to them here.
        Member& hero = battle.Speller(Record(implementation, {{"HIT_Targets", 2}, {"HIT_Times", 2}}));
        battle.Foe("a", 1000, 1000).Die();
        // The result is dereferenced without a check: having nobody to strike is an empty list,
        // not a null pointer.
        EXPECT_TRUE(hero.UniqueSpell()->GetPreferredTargets()->TargetList().empty()) << implementation;
    }
}

TEST(SpellCatalogue, ChainFrostStrikesInWavesOfDistinctEnemies) {
    struct Case {
        float waves;
        std::vector<int32_t> priorities;
    };
    // A wave count with a fraction starts one more wave, so 2.5 gives three, while the 2.9 targets
    // of a wave are cut to 2. That makes 3 x 2 = 6 entries numbered 1, 1, 2, 2, 3, 3. A count of 0
    // gives an empty list.
    const Case cases[] = {
        {2, {1, 1, 2, 2}},
        {2.5f, {1, 1, 2, 2, 3, 3}},
        {0, {}},
    };
    for (const Case& c : cases) {
        Battle battle(BattleType::PVE, {0, 1, 2, 0, 1});
        Member& hero = battle.Speller(Record("ChainFrost", {{"HIT_Times", c.waves}, {"HIT_Targets", 2.9f}}));
        for (const char* name : {"a", "b", "c"}) battle.Foe(name, 1000, 1000);
        const Ptr<Targets> targets = hero.UniqueSpell()->GetPreferredTargets();
        EXPECT_EQ(PrioritiesOf(*targets), c.priorities) << c.waves;
        const auto& list = targets->TargetList();
        // Steps over the list wave by wave, two entries each. Writing i + 1 < size instead of i <
        // size - 1 matters for the empty list, where the unsigned subtraction would wrap to a huge
        // bound.
        for (size_t i = 0; i + 1 < list.size(); i += 2)
            EXPECT_NE(list[i]->Member(), list[i + 1]->Member()) << "wave " << list[i]->Priority();
    }
}

TEST(SpellCatalogue, TacticalNukeTakesTheWeakestUpToItsCount) {
    struct Case {
        std::vector<std::pair<const char*, float>> params;
        int32_t enemies;
        std::vector<std::string> targets;
    };
    // Without "HIT_Targets" up to three are taken. With five enemies the lives are 500, 100, 900,
    // 800 and 500, so b comes first, then a before e because equal lives keep team order. A count
    // of 1.9 is cut to 1, and a negative one takes nobody.
    const Case cases[] = {
        {{}, 2, {"b", "a"}},
        {{}, 5, {"b", "a", "e"}},
        {{{"HIT_Targets", 1.9f}}, 5, {"b"}},
        {{{"HIT_Targets", -1}}, 5, {}},
    };
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("TacticalNuke");
        for (const auto& [key, value] : c.params) spell->AdditionalValues().Set(key, StepValue(value, 0));
        Member& hero = battle.Speller(spell);
        const float left[] = {500, 100, 900, 800, 500};
        const char* names[] = {"a", "b", "c", "d", "e"};
        Member* last = nullptr;
        for (int32_t i = 0; i < c.enemies; ++i) last = &battle.Foe(names[i], 1000, left[i]);
        // A taunt does not change the choice.
        hero.TauntTarget(last);
        EXPECT_EQ(NamesOf(*hero.UniqueSpell()->GetPreferredTargets()), c.targets) << c.enemies;
    }
}

TEST(SpellCatalogue, RandomShootDrawsEveryShotAfresh) {
    struct Case {
        int32_t enemies;
        bool taunted;
        std::vector<std::string> targets;
    };
    // The draws 2, 0, 2 pick c, a, c among three enemies, so one enemy may be struck again. With a
    // single enemy each draw lands on it. A taunter takes every shot, whatever the draws say.
    const Case cases[] = {
        {1, false, {"a", "a", "a"}},
        {3, false, {"c", "a", "c"}},
        {3, true, {"b", "b", "b"}},
    };
    for (const Case& c : cases) {
        Battle battle(BattleType::PVE, {2, 0, 2});
        Member& hero = battle.Speller(Record("RandomShoot", {{"HIT_Targets", 3}}));
        const char* names[] = {"a", "b", "c"};
        for (int32_t i = 0; i < c.enemies; ++i) battle.Foe(names[i], 1000, 1000);
        if (c.taunted) hero.TauntTarget(battle.Enemies().Members()[1].get());
        EXPECT_EQ(NamesOf(*hero.UniqueSpell()->GetPreferredTargets()), c.targets) << c.enemies << c.taunted;
    }
}

TEST(SpellCatalogue, FireBallSplashesByItsRate) {
    struct Case {
        // The list only refers to its pairs. They live as long as the cases array because its
        // braces initialize this member in place, so a Case must not be copied out to outlive the
        // table.
        Params params;
        size_t targets;
        float splashScale;
    };
    // Without "Sputter_Damage" a splash deals 0.2 of the attack, 20 of 100, and without
    // "Sputter_Rate" there is no splash at all. Rates of 1 and 0 leave nothing to chance. The
    // targets column counts the struck enemies, the main one included.
    const Case cases[] = {
        {{{"Sputter_Rate", 1}}, 4, 0.2f},
        {{{"Sputter_Rate", 1}, {"Sputter_Damage", 0.5f}}, 4, 0.5f},
        {{{"Sputter_Rate", 0}}, 1, 0},
        {{}, 1, 0},
    };
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("FireBall", c.params);
        Member& hero = battle.Speller(spell);
        for (const char* name : {"a", "b", "c", "d"}) battle.Foe(name, 1000, 1000);
        battle.Cast(hero, spell);
        // Enemies are counted by the damage they took instead of by name, so the test does not
        // depend on which of the four is the main target.
        int32_t full = 0, splashed = 0;
        for (const Ptr<Member>& enemy : battle.Enemies().Members()) {
            const float taken = 1000 - enemy->HP().HPValue();
            full += std::fabs(taken - 100) < 1e-3f;
            // The check for taken above 0 matters in the rows without a splash: their scale is 0,
            // and three untouched enemies would otherwise match 100 x 0 and count as splashed
            // where 0 are expected.
            splashed += taken > 0 && std::fabs(taken - 100 * c.splashScale) < 1e-3f;
        }
        EXPECT_EQ(full, 1) << c.targets;
        EXPECT_EQ(static_cast<size_t>(splashed), c.targets - 1) << c.targets;
    }
}

TEST(SpellCatalogue, ShadowPressureSplashesAllButTheFirst) {
    struct Case {
        Params params;
        float splash;
    };
    // Without "Sputter_Damage" the others are listed but lose nothing. With 0.25 they lose 100 x
    // 0.25 = 25 and end at 975, while the first takes the full 100 either way.
    const Case cases[] = {{{}, 0}, {{{"Sputter_Damage", 0.25f}}, 25}};
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("ShadowPressure", c.params);
        // The range is what brings all three enemies into the list; the class then marks those
        // behind the first with priority -1.
        spell->AttackRange(AttackRange::All);
        Member& hero = battle.Speller(spell);
        for (const char* name : {"a", "b", "c"}) battle.Foe(name, 1000, 1000);
        EXPECT_EQ(PrioritiesOf(*hero.UniqueSpell()->GetPreferredTargets()), (std::vector<int32_t>{0, -1, -1}));
        battle.Cast(hero, spell);
        const auto& enemies = battle.Enemies().Members();
        EXPECT_FLOAT_EQ(enemies[0]->HP().HPValue(), 900);
        EXPECT_FLOAT_EQ(enemies[1]->HP().HPValue(), 1000 - c.splash);
        EXPECT_FLOAT_EQ(enemies[2]->HP().HPValue(), 1000 - c.splash);
    }
}

// An attack of 100 against a target with 1000 hit points at most.
TEST(SpellCatalogue, CullingBladeExecutesBelowTheBorder) {
    struct Case {
        BattleType type;
        float left;
        bool executed;
    };
    // The border is 30 % of the maximum in PVE and 10 % in PVP, and it is strict: 290 of 1000 is
    // executed in PVE, exactly 300 is not. An execution deals just the life left, so 290 gives
    // 290, while an ordinary hit gives 100 x 1.5 x 2 = 300.
    const Case cases[] = {
        {BattleType::PVE, 290, true},  {BattleType::PVE, 300, false},
        {BattleType::PVP, 99, true},   {BattleType::PVP, 100, false},
        {BattleType::PVP, 290, false}, {BattleType::PVE, 0, true},  // no maximum: no life left, never NaN
    };
    for (const Case& c : cases) {
        Battle battle(c.type);
        const Ptr<SpellInfo> spell = Record("CullingBlade");
        Member& hero = battle.Speller(spell);
        // Critical and scaled: an execution is neither.
        hero.PhysicsAttack().CriticalRate(1);
        hero.PhysicsAttack().CriticalDamage(2);
        hero.PhysicsAttack().Scale(1.5f);
        // A left of 0 stands for an enemy with a maximum of 0, not for a dead one with 1000.
        Member& enemy = c.left > 0 ? battle.Foe("a", 1000, c.left) : battle.Foe("a", 0, 0);
        const Ptr<AttackDamage> damage = Battle::HitOf(hero, spell, enemy);
        const float dealt = damage->PhysicsDamage().NoAbosorbDamage();
        if (c.executed)
            EXPECT_FLOAT_EQ(dealt, c.left) << c.left;
        else
            EXPECT_FLOAT_EQ(dealt, 100 * 1.5f * 2) << c.left;
    }
}

TEST(SpellCatalogue, AKillRefundsEnergyOnlyWhenTheRecordSaysHowMuch) {
    struct Case {
        const char* implementation;
        Params params;
        float left;
        bool dies;
        float energy;
    };
    // With the arena border of 10 %, 90 of 1000 is executed and 900 is not, so that enemy survives
    // at 800. Snipe has to kill by plain damage: 100 is enough for 50 left but not for 150. The
    // second row kills without "HL_Energy" and must gain nothing.
    const Case cases[] = {
        {"CullingBlade", {{"HL_Energy", 30}}, 90, true, 30},  {"CullingBlade", {}, 90, true, 0},
        {"CullingBlade", {{"HL_Energy", 30}}, 900, false, 0}, {"Snipe", {{"HL_Energy", 25}}, 50, true, 25},
        {"Snipe", {{"HL_Energy", 25}}, 150, false, 0},
    };
    for (const Case& c : cases) {
        // An arena battle: no kill energy on top, and the border is 10 %.
        Battle battle(BattleType::PVP);
        const Ptr<SpellInfo> spell = Record(c.implementation, c.params);
        Member& hero = battle.Speller(spell);
        // The random pick (99 of 2) and the weakest are both "a".
        battle.Foe("b", 1000, 1000);
        Member& enemy = battle.Foe("a", 1000, c.left);
        battle.Cast(hero, spell);
        EXPECT_EQ(enemy.HP().HPValue() < 1, c.dies) << c.implementation << c.left;
        EXPECT_FLOAT_EQ(hero.Energy().Value(), c.energy) << c.implementation << c.left;
    }
}

TEST(SpellCatalogue, DeathDealsMagicByTheLifeLost) {
    struct Case {
        BattleType type;
        float max, left, dealt;
    };
    // The life lost times the percent of the battle type, held between the two limits. At 2000 of
    // 5000 it is 3000 x 0.5 = 1500, cut to 1000; at 4000 it is 1000 x 0.5 = 500 in PVE and 1000 x
    // 0.2 = 200 in PVP. Full life gives 0, raised to 100.
    const Case cases[] = {
        {BattleType::PVE, 5000, 2000, 1000},  // 1500 clamped
        {BattleType::PVE, 5000, 5000, 100},   // 0 raised
        {BattleType::PVE, 5000, 4000, 500},  {BattleType::PVP, 5000, 4000, 200},
        {BattleType::PVE, 0, 0, 100},  // no maximum: no life lost, never NaN
    };
    for (const Case& c : cases) {
        Battle battle(c.type);
        const Ptr<SpellInfo> spell =
            Record("Death",
                   {{"DMG_Percent", 0.5f}, {"DMG_Percent_PVP", 0.2f}, {"DMG_Magic_Min", 100}, {"DMG_Magic_Max", 1000}},
                   DamageType::Magic);
        Member& hero = battle.Speller(spell);
        // The speller's scale must not reach this spell: if it did, the row expecting 500 would
        // show 1500 in the damage dealt.
        hero.MagicAttack().Scale(3);
        Member& enemy = battle.Foe("a", c.max, c.left);
        const Ptr<AttackDamage> damage = Battle::HitOf(hero, spell, enemy);
        EXPECT_FLOAT_EQ(damage->MagicDamage().Attack(), c.dealt) << c.left;
        EXPECT_FLOAT_EQ(damage->MagicDamage().NoAbosorbDamage(), c.dealt) << c.left;
    }
}

TEST(SpellCatalogue, DieoutAxeSharesItsDamageAmongItsHits) {
    struct Case {
        BattleType type;
        Params params;
        float left;
        float scale;
    };
    // The scale is 1, or the kill scale at or below the border, divided by "HIT_Total", which is 4
    // when absent: 1 / 4 = 0.25 and 2 / 4 = 0.5. The border is 0.3 in PVE unless "HP_Percent" sets
    // it, and 0.1 in PVP. Unlike CullingBlade's it is inclusive, as 500 of 1000 at 0.5 and 100 at
    // 0.1 show. An absent "Damage_Scale" counts as 0, so such a hit deals nothing.
    const Case cases[] = {
        {BattleType::PVE, {}, 1000, 0.25f},
        {BattleType::PVE, {}, 300, 0},  // below the border without a kill scale
        {BattleType::PVE, {{"HIT_Total", 2}}, 1000, 0.5f},
        {BattleType::PVE, {{"Damage_Scale", 2}}, 290, 0.5f},
        {BattleType::PVE, {{"HP_Percent", 0.5f}, {"Damage_Scale", 2}}, 500, 0.5f},
        {BattleType::PVP, {{"Damage_Scale", 2}}, 290, 0.25f},
        {BattleType::PVP, {{"Damage_Scale", 2}}, 100, 0.5f},
        // A total of 0 or less divides by 1.
        {BattleType::PVE, {{"HIT_Total", 0}}, 1000, 1},
        {BattleType::PVE, {{"HIT_Total", -3}}, 1000, 1},
        {BattleType::PVE, {{"Damage_Scale", 2}}, 0, 0.5f},  // no maximum: a kill, never NaN
    };
    for (const Case& c : cases) {
        Battle battle(c.type);
        const Ptr<SpellInfo> spell = Record("DieoutAxe", c.params);
        Member& hero = battle.Speller(spell);
        Member& enemy = c.left > 0 ? battle.Foe("a", 1000, c.left) : battle.Foe("a", 0, 0);
        const Ptr<AttackDamage> damage = Battle::HitOf(hero, spell, enemy);
        EXPECT_FLOAT_EQ(damage->PhysicsDamage().Scale(), c.scale) << c.left;
    }
}

TEST(SpellCatalogue, DieoutAxeTakesItsKillScaleAtLevelThree) {
    Battle battle;
    const Ptr<SpellInfo> spell = Record("DieoutAxe");
    // The value grows by its step per level: 1 + 1 x 3 = 4 at level three, shared by two hits as a
    // scale of 2. Read at the spell's own level 7 it would be 8 and the scale 4.
    spell->AdditionalValues().Set("Damage_Scale", StepValue(1, 1));
    spell->AdditionalValues().Set("HIT_Total", StepValue(2, 0));
    spell->Level(7);
    Member& hero = battle.Speller(spell);
    Member& enemy = battle.Foe("a", 1000, 100);
    EXPECT_FLOAT_EQ(Battle::HitOf(hero, spell, enemy)->PhysicsDamage().Scale(), 4.0f / 2);
    // The attack makes "HIT_Total" hits.
    battle.Cast(hero, spell);
    // One hit of 100 x 2 = 200 already exceeds the 100 left, so this also checks that life stops
    // at exactly 0.
    EXPECT_EQ(enemy.HP().HPValue(), 0);
}

TEST(SpellCatalogue, GodEclipseWeakensOnlyAgainstMagic) {
    struct Case {
        DamageType targetAttack;
        float scale;
    };
    // The class looks at the damage type of the target's own attack, not at that of the spell,
    // which is magic in each row. None is used here for an enemy that is given no attack, and it
    // must leave the scale at 1 like a physical attacker.
    const Case cases[] = {{DamageType::Magic, 0.1f}, {DamageType::Physics, 1}, {DamageType::None, 1}};
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("GodEclipse", {}, DamageType::Magic);
        Member& hero = battle.Speller(spell);
        auto unit = Unit("a");
        if (c.targetAttack != DamageType::None) unit->Spells() = {SpellInfo::CreateEnemyAttack(c.targetAttack)};
        Member& enemy = battle.Enemy(unit);
        EXPECT_FLOAT_EQ(Battle::HitOf(hero, spell, enemy)->MagicDamage().Scale(), c.scale);
    }
}

TEST(SpellCatalogue, SprintAddsRealDamageByTheSpellerLife) {
    Battle battle;
    const Ptr<SpellInfo> spell = Record("Sprint", {{"DMG_HP_Scale", 0.1f}});
    Member& hero = battle.Speller(spell, 2000);
    // Wounded on purpose: 0.1 of the 1500 left is 150, whereas the maximum of 2000 would give 200.
    // The extra damage is a separate part, so the physical attack stays at 100 and only the total
    // rises to 250.
    hero.HP().HPValue(1500);
    Member& enemy = battle.Foe("a", 1000, 1000);
    const Ptr<AttackDamage> damage = Battle::HitOf(hero, spell, enemy);
    EXPECT_FLOAT_EQ(damage->RealDamage().Value(), 150);
    EXPECT_FLOAT_EQ(damage->PhysicsDamage().Attack(), 100);
    EXPECT_FLOAT_EQ(damage->TotalDamage(), 250);
}

TEST(SpellCatalogue, VenomOrbGrowsWithTheTargetWoundsUnderItsArrow) {
    struct Case {
        bool arrow;
        float max, left, attack;
    };
    // The bonus runs from 10 at full life to 50 at none: with half the life lost it is 10 + (50 -
    // 10) x 0.5 = 30, so the attack is 130. Without the arrow on the speller the wounds add
    // nothing.
    const Case cases[] = {
        {true, 1000, 500, 130},  {true, 1000, 1000, 110},
        {true, 1000, 0, 150},    {true, 0, 0, 150},  // no maximum counts as no life, never NaN
        {false, 1000, 500, 100},
    };
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("VenomOrb", {}, DamageType::Magic);
        Member& hero = battle.Speller(spell);
        if (c.arrow) {
            auto arrow = std::make_shared<BuffInfo>(9);
            arrow->Name("PoisonousArrow");
            arrow->Rounds(3);
            arrow->AdditionalValues().Set("ATK_Magic_Min", 10);
            arrow->AdditionalValues().Set("ATK_Magic_Max", 50);
            hero.UniqueSpell()->AttachBuff(arrow, &hero, 1);
            // AttachBuff rolls and may leave the hero without the buff. Stopping here tells that
            // failure apart from a wrong bonus, which would otherwise look like the row without
            // the arrow.
            ASSERT_TRUE(hero.GetBuff("PoisonousArrow"));
        }
        Member& enemy = battle.Foe("a", c.max, c.left);
        EXPECT_FLOAT_EQ(Battle::HitOf(hero, spell, enemy)->MagicDamage().Attack(), c.attack) << c.left;
    }
}

TEST(SpellCatalogue, VenomOrbAddsItsWoundBonusAsOneSum) {
    struct Case {
        float attack, low, high, expected;
    };
    // attack + (low + (high - low) x (1 - 100 / 1000)) in floats, exactly: the bonus is summed
    // before it joins the attack.
    const Case cases[] = {{300, 0.1f, 11.5f, 310.359985f}, {500, 0.1f, 18.5f, 516.659973f},
                          {200, 0.1f, 4.5f, 204.059998f}};
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("VenomOrb", {}, DamageType::Magic);
        Member& hero = battle.Speller(spell, 1000, c.attack);
        auto arrow = std::make_shared<BuffInfo>(9);
        arrow->Name("PoisonousArrow");
        arrow->Rounds(3);
        arrow->AdditionalValues().Set("ATK_Magic_Min", c.low);
        arrow->AdditionalValues().Set("ATK_Magic_Max", c.high);
        hero.UniqueSpell()->AttachBuff(arrow, &hero, 1);
        Member& enemy = battle.Foe("a", 1000, 100);
        // Compared exactly, not with EXPECT_FLOAT_EQ, whose tolerance of a few float steps would
        // also accept the sum taken in another order.
        EXPECT_EQ(Battle::HitOf(hero, spell, enemy)->MagicDamage().Attack(), c.expected) << c.attack;
    }
}

TEST(SpellCatalogue, MysticSnakeDrainsEnergyOnEveryHitThatLands) {
    struct Case {
        bool lands;
        float foeEnergy, heroEnergy;
    };
    // A hit that lands moves 20 from the enemy's 50 to the hero, leaving 30 and 20, even though it
    // deals no damage. A miss leaves both as they were.
    const Case cases[] = {{true, 30, 20}, {false, 50, 0}};
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("MysticSnake", {{"ABO_Energy", 20}});
        // A plain attack can miss; no attack power, so the damage charges no energy.
        spell->TriggerType(TriggerType::Enemy);
        Member& hero = battle.Speller(spell, 1000, 0);
        // The default draw passes a rate of 1 and fails a rate of 0, so this one value decides
        // between the rows.
        hero.PhysicsAttack().HitRate(c.lands ? 1.0f : 0.0f);
        Member& enemy = battle.Foe("a", 1000, 1000);
        enemy.Energy().Gain(50);
        battle.Cast(hero, spell);
        EXPECT_FLOAT_EQ(enemy.Energy().Value(), c.foeEnergy) << c.lands;
        EXPECT_FLOAT_EQ(hero.Energy().Value(), c.heroEnergy) << c.lands;
    }
}

TEST(SpellCatalogue, DEFSpellHealsByTheGemPlayOfItsTeam) {
    struct Case {
        bool score;
        Params params;
        float hp, def;
    };
    // Each healing is its parameter times GemBonus. A missing "HL_HP" heals no life but leaves the
    // defence part alone, and without a destroy score both are 0, whatever the record says.
    const Case cases[] = {
        {true, {{"HL_HP", 100}, {"HL_DEF", 50}}, 100, 50},
        {true, {{"HL_DEF", 50}}, 0, 50},
        {false, {{"HL_HP", 100}, {"HL_DEF", 50}}, 0, 0},
    };
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("DEF", c.params);
        // Built here instead of through Speller because the hero needs a defence maximum, which
        // Unit does not set. Starting at 500 and 200 of 1000 leaves room for the healing to show
        // in full.
        auto unit = Unit("hero");
        unit->DEF(1000);
        unit->Spells() = {spell};
        Member& hero = battle.Ally(unit);
        hero.Load();
        hero.HP().HPValue(500);
        hero.DEF().DEFValue(200);
        if (c.score) battle.director->PlayerDestroyScore(Score());
        const float bonus = c.score ? GemBonus() : 0;
        // The cast to a reference throws when the record selected another class, so the test fails
        // here and never calls through a wrong object. The null damage shows that this healing
        // does not depend on a hit.
        auto& def = dynamic_cast<Spells::DEFSpell&>(*hero.UniqueSpell());
        EXPECT_FLOAT_EQ(def.GetHPHealing(nullptr), c.hp * bonus);
        EXPECT_FLOAT_EQ(def.GetDEFHealing(nullptr), c.def * bonus);
        battle.Foe("a", 1000, 1000);
        battle.Cast(hero, spell);
        EXPECT_FLOAT_EQ(hero.HP().HPValue(), 500 + c.hp * bonus);
        EXPECT_FLOAT_EQ(hero.DEF().DEFValue(), 200 + c.def * bonus);
    }
}

TEST(SpellCatalogue, BloodSacrificeTurnsItsDamageIntoLife) {
    Battle battle;
    const Ptr<SpellInfo> spell = Record("BloodSacrifice");
    // 0.6 at level 1 (0.9 at the spell's level 4).
    spell->AdditionalValues().Set("HL_Transform", StepValue(0.5f, 0.1f));
    spell->AdditionalValues().Set("HL_DEF", StepValue(10, 0));
    spell->Level(4);
    Member& hero = battle.Speller(spell);
    hero.HP().HPValue(500);
    battle.director->PlayerDestroyScore(Score());
    Member& enemy = battle.Foe("a", 1000, 1000);
    const Ptr<AttackDamage> damage = Battle::HitOf(hero, spell, enemy);
    auto& blood = dynamic_cast<Spells::BloodSacrificeSpell&>(*hero.UniqueSpell());
    // The life comes from the damage of the hit: 100 x 0.6 = 60, without the gem bonus. The
    // defence comes from the gems: 10 x GemBonus, without the damage.
    EXPECT_FLOAT_EQ(blood.GetHPHealing(damage), 60);
    EXPECT_FLOAT_EQ(blood.GetDEFHealing(damage), 10 * GemBonus());
    battle.Cast(hero, spell);
    EXPECT_FLOAT_EQ(enemy.HP().HPValue(), 900);
    EXPECT_FLOAT_EQ(hero.HP().HPValue(), 560);
}

TEST(SpellCatalogue, LifePulseAbsorbsItsMagicDamage) {
    struct Case {
        bool score;
        float transform, healed;
    };
    // Half of the 100 magic damage returns as 50 life. The last row has the same parameter but no
    // destroy score for the team, and then the hit heals nothing.
    const Case cases[] = {{true, 0.5f, 50}, {true, 0, 0}, {false, 0.5f, 0}};
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("LifePulse", {{"HL_Transform", c.transform}}, DamageType::Magic);
        Member& hero = battle.Speller(spell);
        hero.HP().HPValue(500);
        if (c.score) battle.director->PlayerDestroyScore(Score());
        battle.Foe("a", 1000, 1000);
        battle.Cast(hero, spell);
        EXPECT_FLOAT_EQ(hero.HP().HPValue(), 500 + c.healed) << c.score << c.transform;
    }
}

TEST(SpellCatalogue, ChakraEnergyGivesTheAllyNearestAFullBar) {
    struct Case {
        float energy;
        float first, second;
    };
    // Both need 100: the one at 50 is nearer.
    const Case cases[] = {{30, 10, 80}, {0, 10, 50}};
    for (const Case& c : cases) {
        Battle battle;
        const Ptr<SpellInfo> spell = Record("ChakraEnergy", {{"HL_Energy", c.energy}});
        spell->EnergyNeeded(1000);
        Member& hero = battle.Speller(spell);
        hero.Energy().Gain(1000);
        auto unique = Record("Other");
        unique->EnergyNeeded(100);
        // Both allies carry the same name, so they are told apart by these pointers.
        Member* allies[2];
        for (int i = 0; i < 2; ++i) {
            auto unit = Unit("ally");
            unit->Spells() = {unique};
            allies[i] = &battle.Ally(unit);
        }
        allies[0]->Energy().Gain(10);
        allies[1]->Energy().Gain(50);
        battle.Foe("a", 1000, 1000);
        battle.Cast(hero, spell);
        EXPECT_FLOAT_EQ(allies[0]->Energy().Value(), c.first) << c.energy;
        EXPECT_FLOAT_EQ(allies[1]->Energy().Value(), c.second) << c.energy;
    }
}

class Holo : public ::testing::Test {
protected:
    // The record names no buff, so the class has to generate the aura from the record's own
    // parameters. Being of the Awake kind, it is reached through Spells() in the tests, not
    // through UniqueSpell().
    static Ptr<SpellInfo> Aura(Side side, AttackRange range) {
        auto spell = Record("Holo", {{"ATK_Value", 5}});
        spell->TriggerType(TriggerType::Awake);
        spell->TargetSide(side);
        spell->AttackRange(range);
        return spell;
    }
    // Counts members, not buffs: one holding the name twice still adds 1.
    static int32_t Holding(const Team& team, const std::string& buff) {
        int32_t n = 0;
        for (const Ptr<Member>& m : team.Members()) n += m->GetBuff(buff) != nullptr;
        return n;
    }
};

TEST_F(Holo, AnAllyAuraHoldsWhileTheSpellerIsLoaded) {
    Battle battle;
    battle.Ally(Unit("a"));
    Member& dead = battle.Ally(Unit("b"));
    // Dead before the hero loads, so the aura must pass it by: of three allies only "a" and the
    // hero are counted below.
    dead.Die();
    auto unit = Unit("hero");
    unit->Spells() = {Aura(Side::Ally, AttackRange::All)};
    Member& hero = battle.Ally(unit);
    hero.Load();
    auto& holo = dynamic_cast<Spells::HoloSpell&>(*hero.Spells()[0]);
    const Ptr<BuffInfo> info = holo.HoloInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Name(), "Holo#1");
    EXPECT_EQ(info->Rounds(), BuffInfo::MAX_ROUND);
    EXPECT_FLOAT_EQ(info->GetAddtionalValue("ATK_Value", 0), 5);
    EXPECT_EQ(Holding(battle.Allies(), "Holo#1"), 2);
    EXPECT_FALSE(dead.GetBuff("Holo#1"));
    // The base buff: the name selects no class.
    EXPECT_EQ(typeid(*hero.GetBuff("Holo#1")), typeid(Buff));
    hero.Unload();
    EXPECT_EQ(Holding(battle.Allies(), "Holo#1"), 0);
    // Unloading takes the buff from the members but keeps the generated record and its number.
    EXPECT_EQ(holo.HoloInfo()->Name(), "Holo#1");
    // Hits never carry it.
    EXPECT_FALSE(holo.AttachBuffOnHit());
}

TEST_F(Holo, TheSpellerDyingTakesItsAuraAway) {
    Battle battle;
    Member& other = battle.Ally(Unit("a"));
    auto unit = Unit("hero");
    unit->Spells() = {Aura(Side::Ally, AttackRange::Self)};
    Member& hero = battle.Ally(unit);
    hero.Load();
    EXPECT_TRUE(hero.GetBuff("Holo#1"));
    EXPECT_FALSE(other.GetBuff("Holo#1"));
    // Nothing is played after the death: the aura has to be gone as soon as Die returns, without
    // Unload being called.
    hero.Die();
    EXPECT_TRUE(hero.Buffs().empty());
}

TEST_F(Holo, TwoGeneratedAurasNeverShareAName) {
    // Two battles name their auras alike.
    for (int run = 0; run < 2; ++run) {
        Battle battle;
        Member& a = battle.Ally(Unit("a"));
        auto unit = Unit("hero");
        unit->Spells() = {Aura(Side::Ally, AttackRange::All), Aura(Side::Ally, AttackRange::All)};
        Member& hero = battle.Ally(unit);
        hero.Load();
        // Checked with ASSERT because the next lines index the list. The numbers follow the order
        // of the spells and start again with each battle; a count kept across battles would name
        // the first aura of the second run "Holo#3".
        ASSERT_EQ(a.Buffs().size(), 2u) << run;
        EXPECT_EQ(a.Buffs()[0]->BuffInfo()->Name(), "Holo#1") << run;
        EXPECT_EQ(a.Buffs()[1]->BuffInfo()->Name(), "Holo#2") << run;
        hero.Unload();
        EXPECT_TRUE(a.Buffs().empty()) << run;
    }
}

TEST_F(Holo, TheRecordBuffIsTheAuraWhenThereIsOne) {
    Battle battle;
    const Ptr<SpellInfo> spell = Aura(Side::Ally, AttackRange::Self);
    // The parameter gives the record a buff of its own, so no "Holo#" name is generated. The test
    // renames that buff before Load and then compares pointers: the aura must be the very object
    // the record returns, not a copy.
    spell->AdditionalValues().Set("Buff", StepValue(40, 0));
    const Ptr<BuffInfo> buff = spell->BuffInfo();
    buff->Name("Ward");
    auto unit = Unit("hero");
    unit->Spells() = {spell};
    Member& hero = battle.Ally(unit);
    hero.Load();
    EXPECT_EQ(dynamic_cast<Spells::HoloSpell&>(*hero.Spells()[0]).HoloInfo(), buff);
    EXPECT_TRUE(hero.GetBuff("Ward"));
}

TEST_F(Holo, AnEnemyAuraReachesEachStageAsItBegins) {
    Battle battle;
    auto unit = Unit("hero");
    unit->Spells() = {Aura(Side::Enemy, AttackRange::All)};
    Member& hero = battle.Ally(unit);
    battle.Enemy(Unit("a"));
    battle.Enemy(Unit("b"));
    hero.Load();
    // Unlike an ally aura, this one does nothing on Load, even though two enemies already stand
    // there. It waits for StageBegin, which is how enemies of later stages get it too.
    EXPECT_EQ(Holding(battle.Enemies(), "Holo#1"), 0);
    battle.director->StageBegin.Raise(*battle.director);
    EXPECT_EQ(Holding(battle.Enemies(), "Holo#1"), 2);
    // Unloaded: what the enemies hold stays, the next stage gets nothing.
    hero.Unload();
    // Joins after the hero was unloaded, so a handler still subscribed to StageBegin would give it
    // the aura and raise the count to 3.
    Member& late = battle.Enemy(Unit("c"));
    battle.director->StageBegin.Raise(*battle.director);
    EXPECT_EQ(Holding(battle.Enemies(), "Holo#1"), 2);
    EXPECT_FALSE(late.GetBuff("Holo#1"));
}

}  // namespace
}  // namespace Zentro::Glimmark
