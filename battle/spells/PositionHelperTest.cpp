/*
 * Checks the target pickers against small battles built per test. The fixture supplies two allies,
 * each test adds its own enemies, and a fixed random source makes the draws predictable. Expected
 * lists are compared in order, so they pin down draw order and team order as well as membership.
 */
#include "battle/spells/PositionHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/FixedRandomSource.h"
#include "battle/RandomHelper.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/UnitTesting.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Members = std::vector<Member*>;

// With energyNeeded left at 0 the unit gets no spell, which is how a test makes a member without
// an energy bar.
Ptr<MonsterInfo> Unit(float hp = 100, int32_t energyNeeded = 0) {
    auto unit = std::make_shared<MonsterInfo>();
    unit->Name("Unit");
    unit->HP(hp);
    if (energyNeeded > 0) {
        auto spell = std::make_shared<SpellInfo>();
        spell->TriggerType(TriggerType::Active);
        spell->EnergyNeeded(energyNeeded);
        unit->Spells().push_back(spell);
    }
    return unit;
}

class Picks : public ::testing::Test {
protected:
    // Must stay the first field: the two references below are initialised by calls on it, in the
    // order declared. That order also makes hero precede friendly in the team, as the expected
    // lists require.
    Testing::UnitBattle battle;
    Member& hero = battle.Ally(Unit());
    Member& friendly = battle.Ally(Unit());

    // Adds one enemy per entry, so an index into the result matches the index into hp as well as
    // the order of joining.
    Members Enemies(std::vector<float> hp) {
        Members members;
        for (float h : hp) members.push_back(&battle.Enemy(Unit(h)));
        return members;
    }
};

TEST_F(Picks, SidesAreRelativeToTheActingMember) {
    const Members enemies = Enemies({100, 100});
    EXPECT_EQ(PositionHelper::GetTargetTeam(hero, Side::Ally), &battle.Allies());
    EXPECT_EQ(PositionHelper::GetTargetTeam(hero, Side::Enemy), &battle.Enemies());
    // None is not Ally, so it counts as the opposing side.
    EXPECT_EQ(PositionHelper::GetTargetTeam(hero, Side::None), &battle.Enemies());
    EXPECT_EQ(PositionHelper::GetTargetTeam(*enemies[0], Side::Ally), &battle.Enemies());
    EXPECT_EQ(PositionHelper::GetTargetTeam(*enemies[0], Side::Enemy), &battle.Allies());
    EXPECT_EQ(PositionHelper::GetAllEnimies(*enemies[1], Side::Enemy), (Members{&hero, &friendly}));
}

TEST_F(Picks, RandomPicksDrawAmongTheLiving) {
    const Members enemies = Enemies({100, 100, 100, 100});
    enemies[1]->Die();
    // The first 2 serves the single pick, the next 2 and 0 the pair, and 1 and 0 open the set of
    // three, whose last place falls to the member left over. With enemy 1 dead the living are 0, 2
    // and 3, so index 2 means enemy 3.
    FixedRandomSource draws({2, 2, 0, 1, 0});
    RandomHelper::Scope scope(&draws);
    EXPECT_EQ(PositionHelper::GetRandomEnimy(hero, Side::Enemy), enemies[3]);
    // Indices 2 then 0 of the living that remain to be drawn.
    EXPECT_EQ(PositionHelper::GetEnimies(hero, Side::Enemy, 2), (Members{enemies[3], enemies[0]}));
    // Three asked of three living: all of them, in draw order.
    EXPECT_EQ(PositionHelper::GetEnimies(hero, Side::Enemy, 5), (Members{enemies[2], enemies[0], enemies[3]}));
    EXPECT_EQ(PositionHelper::GetAllEnimies(hero, Side::Enemy), (Members{enemies[0], enemies[2], enemies[3]}));
}

TEST_F(Picks, ATaunterDrawsOnlyTheOpposingSidesPicksWhileItLives) {
    const Members enemies = Enemies({100, 100, 100});
    Member* taunter = enemies[2];
    hero.TauntTarget(taunter);
    // Every draw takes the first member still available, so without a taunter the picks would come
    // in team order. A set of two is then enemies 0 and 1, and the taunter, enemy 2, displaces
    // enemy 0.
    FixedRandomSource draws({0});
    RandomHelper::Scope scope(&draws);
    struct Case {
        const char* name;
        Side side;
        int32_t count;
        Members expected;
    };
    const Case cases[] = {
        {"one pick", Side::Enemy, 1, {taunter}},
        {"the first place of a set without it", Side::Enemy, 2, {taunter, enemies[1]}},
        {"a set that drew it stays", Side::Enemy, 3, {enemies[0], enemies[1], enemies[2]}},
        {"own side", Side::Ally, 1, {&hero}},
    };
    for (const Case& c : cases) {
        // A count of 1 goes through the single pick and any other through the set, so the table
        // covers both forms.
        const Members picked = c.count == 1 ? Members{PositionHelper::GetRandomEnimy(hero, c.side)}
                                            : PositionHelper::GetEnimies(hero, c.side, c.count);
        EXPECT_EQ(picked, c.expected) << c.name;
    }
    EXPECT_EQ(PositionHelper::GetEnimies(hero, Side::Ally, 2), (Members{&hero, &friendly}));
    EXPECT_EQ(PositionHelper::GetEnimies(hero, Side::Enemy, AttackRange::One), (Members{taunter}));

    // The hero's taunt target is still set; its death alone must end the effect.
    taunter->Die();
    EXPECT_EQ(PositionHelper::GetRandomEnimy(hero, Side::Enemy), enemies[0]);
    EXPECT_EQ(PositionHelper::GetEnimies(hero, Side::Enemy, 2), (Members{enemies[0], enemies[1]}));
}

TEST_F(Picks, WeakestIsTheEarliestLowestAndStrongestTheLatestHighest) {
    struct Case {
        std::vector<float> hp;
        int weakest;
        int strongest;
    };
    // The first case ties for lowest at 1 and 2 and expects 1; the second ties for highest at 1
    // and 2 and expects 2; a lone enemy is both.
    const Case cases[] = {{{500, 200, 200}, 1, 0}, {{200, 500, 500}, 0, 2}, {{300}, 0, 0}};
    for (const Case& c : cases) {
        // Clears the previous case's enemies, since the picks would otherwise mix them with the
        // new ones.
        for (const Ptr<Member>& m : battle.Enemies().Members())
            if (!m->IsDead()) m->Die();
        const Members enemies = Enemies(c.hp);
        EXPECT_EQ(PositionHelper::GetWeakestTarget(hero, Side::Enemy), enemies[c.weakest]) << c.hp[0];
        EXPECT_EQ(PositionHelper::GetStrongestTarget(hero, Side::Enemy), enemies[c.strongest]) << c.hp[0];
    }
}

TEST_F(Picks, MaxEnergyPicksTheNearestToFullThatIsNotFull) {
    Member& a = battle.Enemy(Unit(100, 100));
    Member& b = battle.Enemy(Unit(100, 100));
    Member& none = battle.Enemy(Unit(100));
    Member& c = battle.Enemy(Unit(100, 100));
    a.Energy().Gain(90);
    b.Energy().Gain(100);
    c.Energy().Gain(40);
    // Far more energy than the others, yet with no bar to fill it must not win.
    none.Energy().Gain(500);
    EXPECT_EQ(PositionHelper::GetMaxEnergyTarget(hero, Side::Enemy), &a);
    // The result holds whether energy beyond the need is kept or cut: kept, the gap of a is -90
    // against 0 for b and -40 for c; cut, all are 0 and a is the earliest.
    a.Energy().Gain(100);
    c.Energy().Gain(100);
    // Every bar full: the first in gap order, and a member without a bar never comes first.
    EXPECT_EQ(PositionHelper::GetMaxEnergyTarget(hero, Side::Enemy), &a);
    // Leaves only the member without a bar, which is then the fallback.
    for (Member* m : {&a, &b, &c}) m->Die();
    EXPECT_EQ(PositionHelper::GetMaxEnergyTarget(hero, Side::Enemy), &none);
}

TEST_F(Picks, NoLivingMemberGivesNoneAndSelfIsAlwaysTheCharacter) {
    const Members enemies = Enemies({100});
    enemies[0]->Die();
    EXPECT_EQ(PositionHelper::GetRandomEnimy(hero, Side::Enemy), nullptr);
    EXPECT_EQ(PositionHelper::GetWeakestTarget(hero, Side::Enemy), nullptr);
    EXPECT_EQ(PositionHelper::GetStrongestTarget(hero, Side::Enemy), nullptr);
    EXPECT_EQ(PositionHelper::GetMaxEnergyTarget(hero, Side::Enemy), nullptr);
    EXPECT_TRUE(PositionHelper::GetEnimies(hero, Side::Enemy, 2).empty());
    // One, Three and All come back empty for want of living enemies, while None and Custom match
    // no picking rule and would be empty anyway.
    for (AttackRange range :
         {AttackRange::One, AttackRange::Three, AttackRange::All, AttackRange::None, AttackRange::Custom})
        EXPECT_TRUE(PositionHelper::GetEnimies(hero, Side::Enemy, range).empty());
    // Self must return the character even when dead.
    hero.Die();
    EXPECT_EQ(PositionHelper::GetEnimies(hero, Side::Enemy, AttackRange::Self), (Members{&hero}));
}

}  // namespace
}  // namespace Zentro::Glimmark
