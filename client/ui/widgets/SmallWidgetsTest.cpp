// The star row and star, the colour rules and the three layout helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/widgets/AutoHideTitle.h"
#include "client/ui/widgets/ColorHelper.h"
#include "client/ui/widgets/ImageAutoActive.h"
#include "client/ui/widgets/PaddingFitter.h"
#include "client/ui/widgets/Star.h"
#include "client/ui/widgets/StarList.h"
#include "dataengine/DataManage.h"
#include "model/game/GameDataTesting.h"
#include "model/data/GameCollection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ParticleSystem.h"

using namespace Platform;
using Zentro::Glimmark::Element;

namespace {

// Gives the tests a UI root and a short way to hang sized nodes under it.
class SmallWidgetsTest : public UiTesting::UiRootTest {
protected:
    // Without a parent the node goes under the UI root. Passing active = false lets a test add and
    // set up components before the node is first switched on.
    Node& Add(const std::string& name, Vec2 size, Node* parent = nullptr, bool active = true) {
        Node& node = t.GetEngine().CreateNode(name, parent ? parent : &Root()->GetNode(), active);
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
        return node;
    }
};

::testing::AssertionResult Rgba(Color c, int r, int g, int b, int a) {
    // Channels are floats from 0 to 1 and are scaled back to 0 to 255 here. A slack of 0.01
    // absorbs float rounding but still tells neighbouring values apart: 128 / 255 comes back as
    // about 128 and does not match 127.
    auto near = [](float v, int x) { return std::fabs(v * 255 - static_cast<float>(x)) < 0.01f; };
    if (near(c.r, r) && near(c.g, g) && near(c.b, b) && near(c.a, a)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << c.r * 255 << ", " << c.g * 255 << ", " << c.b * 255 << ", "
                                         << c.a * 255 << ")";
}

TEST_F(SmallWidgetsTest, StarListShowsTheFirstStarChildren) {
    Node& row = Add("Stars", {300, 60});
    for (int i = 0; i < 5; ++i) Add("Star" + std::to_string(i), {50, 50}, &row, false);
    StarList& stars = row.AddComponent<StarList>();
    // Draws the row as text, one character per child in order, so three shown children out of five
    // read "***..".
    auto shown = [&] {
        std::string s;
        for (size_t i = 0; i < row.ChildCount(); ++i) s += row.Child(i).ActiveSelf() ? '*' : '.';
        return s;
    };
    struct Case {
        int32_t star;
        const char* shown;
    };
    // The cases run in this order on one StarList, and each count differs from the one before, so
    // no call is skipped as unchanged. A count of 7 with five children shows all five, and -1
    // shows none.
    for (const Case& c : {Case{3, "***.."}, Case{0, "....."}, Case{7, "*****"}, Case{-1, "....."}}) {
        stars.Star(c.star);
        EXPECT_EQ(shown(), c.shown) << c.star;
    }
    // Shows a child without the widget's knowledge. The count is still -1, so if the next call
    // walked the row again, this child would be hidden.
    row.Child(0).SetActive(true);
    stars.Star(-1);  // the same value: nothing is touched
    EXPECT_EQ(shown(), "*....");
}

// The steps add up to 0.75 s, just short of the 0.8 s delay, then 0.85 s, when the pop has begun,
// then 1.45 s, past the end of the 0.5 s scaling.
TEST_F(SmallWidgetsTest, AStarPopsAfterItsDelayToFullSizeWithItsSparkle) {
    Node& node = Add("Star", {60, 60});
    Node& colour = Add("Color", {60, 60}, &node);
    // PopStar sets only the target scale, so the star has to start at zero for the growth to be
    // seen.
    colour.SetLocalScale({0, 0, 1});
    Star& star = node.AddComponent<Star>();
    star.ColorStar = RectTransform::Of(colour);
    Node& sparkle = Add("Sparkle", {10, 10}, &node, false);
    // Switched off while the node is still inactive, so activating it does not start the particles
    // and isPlaying tells whether PopStar did.
    sparkle.AddComponent<ParticleSystem>().main.playOnAwake = false;
    sparkle.SetActive(true);
    star.ParticleSystem = sparkle.GetComponent<ParticleSystem>();
    star.DelayPopStar(0.8f);
    t.Stepper().StepSeconds(0.75);
    EXPECT_EQ(colour.LocalScale().x, 0);
    EXPECT_FALSE(star.ParticleSystem->isPlaying());
    t.Stepper().StepSeconds(0.1);
    EXPECT_TRUE(star.ParticleSystem->isPlaying());
    t.Stepper().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(colour.LocalScale().x, 1);
}

TEST_F(SmallWidgetsTest, ColorHelperRules) {
    // The number packs red, green and blue into one byte each: FF, 80 and 00 are 255, 128 and 0.
    // Alpha is not part of it and comes out as 255.
    EXPECT_TRUE(Rgba(ColorHelper::GetColor(0xFF8000), 255, 128, 0, 255));
    EXPECT_TRUE(Rgba(ColorHelper::GetColor(51, 102, 153, 128), 51, 102, 153, 128));
    EXPECT_TRUE(Rgba(ColorHelper::ChangeAlpha(ColorHelper::GetColor(0x102030), 64), 16, 32, 48, 64));
    // The trailing underscore keeps this row type apart from the Element enum that the cast below
    // needs.
    struct Element_ {
        int32_t element;
        int career[3], glow[3];
    };
    // Elements 0 and 9 lie outside 1 to 5 and are expected to get the colours of element 3, which
    // serves as the fallback.
    for (const Element_& e : {Element_{1, {241, 182, 24}, {255, 210, 65}}, Element_{2, {166, 40, 244}, {207, 89, 255}},
                              Element_{3, {233, 78, 59}, {255, 93, 93}}, Element_{4, {21, 107, 249}, {73, 179, 255}},
                              Element_{5, {92, 188, 39}, {144, 255, 129}}, Element_{0, {233, 78, 59}, {255, 93, 93}},
                              Element_{9, {233, 78, 59}, {255, 93, 93}}}) {
        SCOPED_TRACE(e.element);
        EXPECT_TRUE(Rgba(ColorHelper::GetCareerColor(e.element), e.career[0], e.career[1], e.career[2], 255));
        EXPECT_TRUE(Rgba(ColorHelper::GetActiveEffectColor(static_cast<Element>(e.element)), e.glow[0], e.glow[1],
                         e.glow[2], 255));
    }
}

TEST_F(SmallWidgetsTest, QualityColoursComeFromTheCardQualityRows) {
    using namespace Zentro::Glimmark;
    DataEngine::DataManage manager;
    Model::GameCollection collection;
    // The colours are packed RGB written in decimal: 65280 is 0x00FF00, or green, and 16744448 is
    // 0xFF8000, or 255, 128, 0.
    collection.Card()->CardQualitys(Model::Testing::Rows<Model::GDCardQuality>(
        R"([{"tid":1,"qualityColor":16777215},{"tid":2,"qualityColor":65280},{"tid":4,"qualityColor":255},)"
        R"({"tid":7,"qualityColor":16711680},{"tid":11,"qualityColor":16744448}])"));
    // The helpers below are given only a quality number, so the rows must be in the game data
    // before the first call.
    manager.GameInfo()->RegenGameData(collection);
    EXPECT_TRUE(Rgba(ColorHelper::GetCardQualityColor(2), 0, 255, 0, 255));
    struct Case {
        int32_t item;
        int rgb[3];
    };
    // Item qualities 1 to 5 are card qualities 1, 2, 4, 7, 11; others pass unchanged.
    for (const Case& c : {Case{1, {255, 255, 255}}, Case{2, {0, 255, 0}}, Case{3, {0, 0, 255}}, Case{4, {255, 0, 0}},
                          Case{5, {255, 128, 0}}, Case{11, {255, 128, 0}}})
        EXPECT_TRUE(Rgba(ColorHelper::GetItemQualityColor(c.item), c.rgb[0], c.rgb[1], c.rgb[2], 255)) << c.item;
    // No row: opaque white, not a transparent black that would hide the text.
    EXPECT_TRUE(Rgba(ColorHelper::GetCardQualityColor(3), 255, 255, 255, 255));
    // Item quality 6 is outside the mapped range, stays 6, and finds no card quality row, so it
    // ends in the same white.
    EXPECT_TRUE(Rgba(ColorHelper::GetItemQualityColor(6), 255, 255, 255, 255));
}

TEST_F(SmallWidgetsTest, AutoHideTitleHidesOnceLaidOutLowerThanItsHeight) {
    Node& title = Add("Title", {0, 0});
    title.AddComponent<AutoHideTitle>().AutoHideHeight = 40;
    t.Step(2);
    EXPECT_TRUE(title.ActiveSelf());  // no size yet
    RectTransform::Of(title).sizeDelta({200, 50});
    t.Step();
    EXPECT_TRUE(title.ActiveSelf());
    // With the limit at 40, a height of 50 left the title shown and 30 hides it.
    RectTransform::Of(title).sizeDelta({200, 30});
    t.Step();
    EXPECT_FALSE(title.ActiveSelf());
    RectTransform::Of(title).sizeDelta({200, 50});
    t.Step();
    EXPECT_FALSE(title.ActiveSelf());  // stays hidden until shown
}

TEST_F(SmallWidgetsTest, PaddingFitterFollowsItsContentPlusThePadding) {
    Node& box = Add("Box", {10, 10}, nullptr, false);
    LayoutElement& element = box.AddComponent<LayoutElement>();
    Node& content = Add("Content", {200, 100}, &box);
    PaddingFitter& fitter = box.AddComponent<PaddingFitter>();
    // The first two values add to the width and the last two to the height: 200 + 10 + 20 = 230
    // and 100 + 5 + 15 = 120.
    fitter.Padding = {10, 20, 5, 15};
    fitter.Content = RectTransform::Of(content);
    box.SetActive(true);
    t.Step();
    EXPECT_EQ(RectTransform::Of(box).Size(), (Vec2{230, 120}));
    EXPECT_FLOAT_EQ(element.preferredWidth, 230);
    EXPECT_FLOAT_EQ(element.preferredHeight, 120);

    // Only the height changes, to 110 + 20 = 130, and nothing calls the fitter, so it has to
    // notice the new size during the step.
    RectTransform::Of(content).sizeDelta({200, 110});
    t.Step();
    EXPECT_EQ(RectTransform::Of(box).Size(), (Vec2{230, 130}));
    EXPECT_FLOAT_EQ(element.preferredHeight, 130);
}

TEST_F(SmallWidgetsTest, ImageAutoActiveEnablesTheImageExactlyWhileItHasASprite) {
    Node& slot = Add("Slot", {80, 80}, nullptr, false);
    Image& image = slot.AddComponent<Image>();
    slot.AddComponent<ImageAutoActive>();
    slot.SetActive(true);
    t.Step();
    EXPECT_FALSE(image.IsEnabled());
    image.sprite(std::make_shared<Sprite>("item", nullptr));
    t.Step();
    EXPECT_TRUE(image.IsEnabled());
    // Taking the sprite away again checks the way back as well, not just the first change from
    // empty to filled.
    image.sprite(nullptr);
    t.Step();
    EXPECT_FALSE(image.IsEnabled());
}

}  // namespace
