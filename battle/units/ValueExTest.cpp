/*
 * Pins down the arithmetic of the attribute values: when ValueEx announces a change, how HP and
 * DEF clamp their pools, and how DamageValue combines attack, defence, scale and absorption. Each
 * test builds its own objects, so their order does not matter. The DEF and DamageValue tests run
 * tables of cases and print the failing input with the mismatch.
 */
#include "battle/units/ValueEx.h"

#include <gtest/gtest.h>

#include "battle/units/DEF.h"
#include "battle/units/DamageValue.h"
#include "battle/units/HP.h"

namespace Zentro::Glimmark {
namespace {

TEST(ValueEx, RaisesOnlyWhenANumberChanges) {
    ValueEx value;
    int raised = 0;
    value.ValueChanged.Subscribe([&](ValueEx& sender) {
        EXPECT_EQ(&sender, &value);
        ++raised;
    });
    value.Clear();
    EXPECT_EQ(raised, 0);
    value.BaseValue(100);
    value.Gain(20);
    value.Gain(20);
    value.Scale(1.5f);
    // Base, the first gain and the scale each raise once; repeating Gain(20) stores an equal
    // number and stays silent. The value is (100 + 20) * 1.5 = 180.
    EXPECT_EQ(raised, 3);
    EXPECT_FLOAT_EQ(value.Value(), 180);
    EXPECT_FLOAT_EQ(value.NoScaleValue(), 120);
    value.Clear();
    EXPECT_EQ(raised, 6);
    EXPECT_FLOAT_EQ(value.Value(), 0);
    EXPECT_FLOAT_EQ(value.Scale(), 1);
}

TEST(HP, TakeDamageStopsAtZeroAndHealingReturnsWhatDidNotFit) {
    HP hp(100);
    hp.HPValue(30);
    EXPECT_FLOAT_EQ(hp.TakeDamage(50), 0);
    EXPECT_FLOAT_EQ(hp.HPValue(), 0);
    hp.HPValue(30);
    // 30 + 90 overshoots the maximum of 100 by 20, and that rest is returned.
    EXPECT_FLOAT_EQ(hp.Heal(90), 20);
    EXPECT_FLOAT_EQ(hp.HPValue(), 100);
    EXPECT_TRUE(hp.IsFull());
}

TEST(HP, RatioOfAnEmptyMaximumIsZero) {
    HP hp;
    hp.HPValue(5);
    // 5 over a maximum of 0 must give 0, not an infinity.
    EXPECT_EQ(hp.Ratio(), 0.0f);
    HP half(200);
    half.HPValue(100);
    EXPECT_FLOAT_EQ(half.Ratio(), 0.5f);
}

TEST(DEF, SoaksAtMostTheFactorAndHealsUpToTwiceTheMaximum) {
    struct Case {
        float damage;
        float soaked;
        float left;
    };
    // The pool holds 40 and the factor is 0.7: 100 could soak 70 but only 40 is there, 20 soaks 14
    // and leaves 26, and negative damage changes nothing.
    const Case cases[] = {{100, 40, 0}, {20, 14, 26}, {-50, 0, 40}};
    for (const Case& c : cases) {
        DEF def(50);
        def.DEFValue(40);
        EXPECT_FLOAT_EQ(def.AbosorbDamage(c.damage, 0.7f), c.soaked) << c.damage;
        EXPECT_FLOAT_EQ(def.DEFValue(), c.left) << c.damage;
    }
    DEF def(50);
    def.DEFValue(40);
    def.Heal(200);
    EXPECT_FLOAT_EQ(def.DEFValue(), 100);
    // After the maximum shrank, even a heal of 0 trims the pool to the new cap.
    def.BaseValue(20);
    def.Heal(0);
    EXPECT_FLOAT_EQ(def.DEFValue(), 40);
}

TEST(DamageValue, DefenceHalvesAtTheFactorAndNeverRaises) {
    struct Case {
        float attack;
        float defense;
        float scale;
        float damage;
    };
    const Case cases[] = {
        {1000, 3500, 1, 500}, {1000, -200, 1, 1000}, {0, 0, 5, 0}, {-10, 0, 1, 0}, {1000, 0, 1.5f, 1500},
    };
    for (const Case& c : cases) {
        DamageValue value;
        value.Attack(c.attack);
        value.Defense(c.defense);
        value.Scale(c.scale);
        EXPECT_FLOAT_EQ(value.NoAbosorbDamage(), c.damage) << c.attack << " vs " << c.defense;
    }
    DamageValue nothing;
    EXPECT_FALSE(nothing.IsAbosorbed());
    DamageValue shielded;
    shielded.Attack(100);
    shielded.Abosorb(100);
    EXPECT_TRUE(shielded.IsAbosorbed());
    EXPECT_FLOAT_EQ(shielded.Damage(), 0);
    shielded.Clear();
    EXPECT_EQ(shielded.Attack(), 0);
    EXPECT_EQ(shielded.Scale(), 1);
}

}  // namespace
}  // namespace Zentro::Glimmark
