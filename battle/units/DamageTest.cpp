/*
 * Checks the damage sum and what a member does with a damage it takes. Hit describes one damage,
 * Make turns it into an object, and most tests pass that to TakeDamage and then read hit points,
 * defence pool and energy gain. The expected numbers depend on an order: shields absorb in
 * BeforeTakeDamage, defence healing fills the pool, the pool soaks, and the hit points take the
 * rest.
 */
#include "battle/units/Damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Config.h"
#include "battle/units/BuffDamage.h"
#include "battle/units/DamageEventArgs.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"

namespace Zentro::Glimmark {
namespace {

Model::Ptr<MonsterInfo> Unit(float hp, float def) {
    auto unit = std::make_shared<MonsterInfo>();
    unit->Name("Unit");
    unit->HP(hp);
    unit->DEF(def);
    return unit;
}

// A member of its own (no team, so its own pools) and a damage with no defence in the way.
struct Hit {
    float physics = 0;
    float magic = 0;
    float real = 0;
    float hpHealing = 0;
    float defHealing = 0;
    float physicsAbsorbed = 0;

    Model::Ptr<Damage> Make() const {
        // Damage is abstract, so a BuffDamage stands in; it gets no action, which leaves its
        // attacker null. Defence stays 0 and scale 1, so each part's damage is its attack less
        // what was absorbed.
        auto damage = std::make_shared<BuffDamage>();
        damage->PhysicsDamage().Attack(physics);
        damage->PhysicsDamage().Abosorb(physicsAbsorbed);
        damage->MagicDamage().Attack(magic);
        damage->RealDamage().BaseValue(real);
        damage->HPHealing().BaseValue(hpHealing);
        damage->DEFHealing().BaseValue(defHealing);
        return damage;
    }
};

TEST(Damage, TotalCountsEachPartAtLeastZeroLessTheHealing) {
    Hit hit;
    hit.physics = 100;
    hit.physicsAbsorbed = 150;
    hit.magic = 40;
    hit.real = 10;
    hit.hpHealing = 30;
    // Physics is 100 - 150, floored to 0, so the total is 0 + 40 + 10 - 30 = 20. Without the floor
    // it would be -30.
    EXPECT_FLOAT_EQ(hit.Make()->TotalDamage(), 20);
}

TEST(Damage, TakeDamageSoaksHealsAndOverflows) {
    struct Case {
        const char* name;
        float maxHp, maxDef, startHp, startDef;
        Hit hit;
        float hp, def;
    };
    // The soak takes at most 70 %: of 1000 damage a pool of 2000 takes 700 and the hit points lose
    // 300, while a pool of 200 takes only 200 and they lose 800. Healing 300 at 900 of 1000 uses
    // 100 and passes 200 to the pool, which reaches 300, just its cap of 2 x 150. In the last row
    // physics comes to -1000; unfloored, its soak of -700 would raise the pool to 2700.
    const Case cases[] = {
        {"soak all 200 points", 5000, 200, 5000, 200, {.physics = 1000}, 4200, 0},
        {"soak at most 70 %", 5000, 2000, 5000, 2000, {.physics = 1000}, 4700, 1300},
        {"magic soaks like physics", 5000, 2000, 5000, 2000, {.magic = 1000}, 4700, 1300},
        {"real damage is not soaked", 5000, 2000, 5000, 2000, {.real = 500}, 4500, 2000},
        {"healing beyond full fills defence", 1000, 150, 900, 100, {.hpHealing = 300}, 1000, 300},
        {"defence healing comes before the soak", 5000, 100, 5000, 0, {.physics = 1000, .defHealing = 100}, 4100, 0},
        {"hit points stop at 0", 100, 0, 100, 0, {.real = 500}, 0, 0},
        {"an over-absorbed part counts 0 in the soak",
         5000,
         2000,
         5000,
         2000,
         {.physics = 100, .magic = 1000, .physicsAbsorbed = 300},
         4700,
         1300},
        {"an over-absorbed part never grows the pool",
         5000,
         2000,
         5000,
         2000,
         {.physics = 100, .real = 500, .physicsAbsorbed = 1100},
         4500,
         2000},
    };
    for (const Case& c : cases) {
        // A new member for each row keeps one row's losses out of the next.
        Member member(Unit(c.maxHp, c.maxDef), nullptr);
        member.HP().HPValue(c.startHp);
        member.DEF().DEFValue(c.startDef);
        member.TakeDamage(c.hit.Make());
        EXPECT_FLOAT_EQ(member.HP().HPValue(), c.hp) << c.name;
        EXPECT_FLOAT_EQ(member.DEF().DEFValue(), c.def) << c.name;
    }
}

TEST(Damage, EnergyFromDamageIsMeasuredBeforeTheSoak) {
    // Set through a static call, the mode would carry over into later tests if the last line
    // didn't reset it. A failed EXPECT doesn't leave the function, so that reset still runs.
    Config::IsTestMode(true);
    Member member(Unit(900, 100), nullptr);
    Hit hit;
    hit.real = 40;
    hit.physics = 60;
    member.TakeDamage(hit.Make());
    // The whole 100 of damage counts, 40 real and 60 physical, although the pool soaks 42 of it.
    // The 10 fits 100 as a percentage of the unit's 900 + 100 points.
    EXPECT_FLOAT_EQ(member.Energy().Gain(), 10);

    auto gift = std::make_shared<BuffDamage>();
    // Gain carries over between damages: a negative energy healing takes it from 10 to 5, and the
    // empty damage after it neither adds nor resets anything.
    gift->EnergyHealing().BaseValue(-5);
    member.TakeDamage(gift);
    EXPECT_FLOAT_EQ(member.Energy().Gain(), 5);
    member.TakeDamage(std::make_shared<BuffDamage>());
    EXPECT_FLOAT_EQ(member.Energy().Gain(), 5);
    Config::IsTestMode(false);
}

TEST(Damage, EnergyOverNoMaximumIsNothing) {
    Member member(Unit(0, 0), nullptr);
    member.HealEnergy(100);
    // A share of a maximum of 0 would be infinite or NaN, and an exact comparison with 0 fails on
    // both.
    EXPECT_EQ(member.Energy().Gain(), 0.0f);
}

TEST(Damage, AShieldThatTookAllLeavesHitPointsEnergyAndTheKillerAlone) {
    Member member(Unit(1000, 0), nullptr);
    // This hit lands before the handlers are subscribed, so it leaves 990 hit points, some history
    // and no entry in the order list.
    const Model::Ptr<Damage> first = Hit{.real = 10}.Make();
    member.TakeDamage(first);
    std::vector<std::string> order;
    member.BeforeTakeDamage.Subscribe([&](Member& sender, const DamageEventArgs& e) {
        EXPECT_EQ(&sender, &member);
        order.push_back("before");
        // Absorbing exactly the 300 that the part would deal brings its damage to 0, and the
        // change counts because the event comes before the damage is applied.
        e.Damage()->PhysicsDamage().Abosorb(e.Damage()->PhysicsDamage().NoAbosorbDamage());
    });
    member.AfterTakeDamage.Subscribe([&](Member&, const DamageEventArgs&) { order.push_back("after"); });
    const float energy = member.Energy().Gain();
    member.TakeDamage(Hit{.physics = 300}.Make());
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    EXPECT_FLOAT_EQ(member.HP().HPValue(), 990);
    EXPECT_FLOAT_EQ(member.Energy().Gain(), energy);
    // Compares pointers: the fully absorbed hit must not replace the earlier one as the latest
    // damage.
    EXPECT_EQ(member.LatestDamage(), first);
}

}  // namespace
}  // namespace Zentro::Glimmark
