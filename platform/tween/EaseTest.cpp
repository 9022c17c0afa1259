/*
 * Compares the easing curves at t = 0, 0.25, 0.5 and 1 with values worked out from their formulas,
 * within 1e-12.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform {
namespace {

TEST(EaseTest, ValuesAgainstTheFormulas) {
    // Written out instead of using kBackOvershoot, so that a changed constant makes this test
    // fail.
    const double s = 1.70158;
    struct Case {
        Ease ease;
        double at0, at25, at50, at100;
    };
    // InOutQuad at 0.25: u = 0.5, so 0.5 * 0.5 * 0.5 = 0.125. OutBack at 0.25: u = -0.75, whose
    // square is the 0.5625 below.
    const Case cases[] = {
        {Ease::Linear, 0, 0.25, 0.5, 1},
        {Ease::InQuad, 0, 0.0625, 0.25, 1},
        {Ease::OutQuad, 0, 0.4375, 0.75, 1},
        {Ease::InOutQuad, 0, 0.125, 0.5, 1},
        {Ease::OutQuart, 0, 1 - std::pow(0.75, 4), 1 - std::pow(0.5, 4), 1},
        {Ease::InBack, 0, 0.0625 * ((s + 1) * 0.25 - s), 0.25 * ((s + 1) * 0.5 - s), 1},
        {Ease::OutBack, 0, 0.5625 * ((s + 1) * -0.75 + s) + 1, 0.25 * ((s + 1) * -0.5 + s) + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, 0), c.at0, 1e-12);
        EXPECT_NEAR(EaseValue(c.ease, 0.25), c.at25, 1e-12);
        EXPECT_NEAR(EaseValue(c.ease, 0.5), c.at50, 1e-12);
        EXPECT_NEAR(EaseValue(c.ease, 1), c.at100, 1e-12);
    }
    EXPECT_LT(EaseValue(Ease::InBack, 0.25), 0);   // dips below the start
    EXPECT_GT(EaseValue(Ease::OutBack, 0.75), 1);  // overshoots the end
}

}  // namespace
}  // namespace Platform
