// What the units show through the battle scene: damage and healing numbers on the effect layer at
// the unit's damage point, in their colours, and the unit's shake.
#include <gtest/gtest.h>

#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effectlayer/Gradient.h"
#include "client/battle/effects/EffectTestScene.h"

namespace {

namespace G = Zentro::Glimmark;
using Platform::Node;

class BattleUnitSceneTest : public EffectTesting::EffectScene {
protected:
    // The numbers now on the effect layer, in the order shown.
    std::vector<DamageText*> Numbers() const {
        std::vector<DamageText*> out;
        for (DamageText* text : t.FindAll<DamageText>())
            if (text->GetNode().ActiveInHierarchy() &&
                text->GetNode().IsChildOf(EffectUtility::EffectLayerTransform()->GetNode()))
                out.push_back(text);
        return out;
    }
};

TEST_F(BattleUnitSceneTest, ANumberShowsOnTheEffectLayerAtTheDamagePointInItsKindsColours) {
    G::Member& member = Foe({80, 200});
    BattleUnit& unit = *Scene().GetEnemy(&member);
    unit.DamagePosition = 90;
    unit.DamageFontSize = 41;
    t.Step(2);
    struct Case {
        G::SpellType type;
        Platform::Color top, bottom;
    };
    const Case cases[] = {
        {G::SpellType::Damage, DamageText::DamageTop, DamageText::DamageBottom},
        {G::SpellType::Healing, DamageText::HealingTop, DamageText::HealingBottom},
        {G::SpellType::Support, DamageText::HealingTop, DamageText::HealingBottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        unit.ShowDamage("1234", c.type, false);
        const std::vector<DamageText*> numbers = Numbers();
        ASSERT_EQ(numbers.size(), 1u);
        Platform::Text& text = *numbers[0]->Text();
        EXPECT_EQ(text.text(), "1234");
        EXPECT_EQ(text.fontSize(), 41);
        EXPECT_FLOAT_EQ(numbers[0]->raise, unit.DamageRaise);
        const Gradient& gradient = *text.GetNode().GetComponent<Gradient>();
        EXPECT_EQ(gradient.TopColor, c.top);
        EXPECT_EQ(gradient.BottomColor, c.bottom);
        const Platform::Vec3 at = numbers[0]->GetNode().Position();
        const Platform::Vec3 point = unit.GetNode().TransformPoint({0, 90, 0});
        EXPECT_NEAR(at.x, point.x, 1e-3);
        EXPECT_NEAR(at.y, point.y, 1e-3);
        // A number lives 0.55 s, then goes back to the pool.
        t.Stepper().StepSeconds(0.7);
        EXPECT_TRUE(Numbers().empty());
    }
}

TEST_F(BattleUnitSceneTest, AShakeMovesTheUnitForAThirdOfASecondAndAnotherStartsFromRest) {
    G::Member& member = Hero();
    BattleUnit& unit = *Scene().GetPlayer(&member);
    t.Step(2);
    const Platform::Vec3 rest = unit.GetNode().LocalPosition();
    unit.Shake();
    t.Stepper().StepSeconds(0.1);
    const Platform::Vec3 moved = unit.GetNode().LocalPosition();
    EXPECT_TRUE(moved.x != rest.x || moved.y != rest.y);
    // The running one is finished first, so the next shakes around the same rest.
    unit.Shake();
    EXPECT_FLOAT_EQ(unit.GetNode().LocalPosition().x, rest.x);
    EXPECT_FLOAT_EQ(unit.GetNode().LocalPosition().y, rest.y);
    t.Stepper().StepSeconds(0.35);
    EXPECT_FLOAT_EQ(unit.GetNode().LocalPosition().x, rest.x);
    EXPECT_FLOAT_EQ(unit.GetNode().LocalPosition().y, rest.y);
}

}  // namespace
