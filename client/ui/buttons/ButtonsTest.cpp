// The small button components: repeat while held, the spin, toggle label colours, the background
// scaler, the collider touch filter and the menu item.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/buttons/ButtonBackgroundScaler.h"
#include "client/ui/buttons/ColliderRaycast.h"
#include "client/ui/buttons/MenuItemController.h"
#include "client/ui/buttons/RepeatButton.h"
#include "client/ui/buttons/Spin.h"
#include "client/ui/buttons/ToggleTextColor.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/Texture.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Selectable.h"

using namespace Platform;

namespace {

class ButtonsTest : public UiTesting::UiRootTest {
protected:
    // A node under the root, inactive until the caller has set it up.
    Node& Add(const std::string& name, Vec2 size, Vec2 position = {0, 0}, Node* parent = nullptr) {
        Node& node = t.GetEngine().CreateNode(name, parent ? parent : &Root()->GetNode(), false);
        // Both anchors sit at the parent's centre, so size is the node's real size and position an
        // offset from that centre.
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        return node;
    }
    // Engine time moves only with stepped frames, so measured intervals do not depend on how fast
    // the test runs.
    double Now() { return t.GetEngine().Time().Time(); }
    struct Repeating {
        Button& button;
        RepeatButton& repeat;
    };
    // Puts the Button on the same node as the RepeatButton, which looks it up there in its first
    // frame; a test must step once before it presses.
    Repeating AddRepeatButton() {
        Node& plus = Add("Plus", {100, 100});
        plus.AddComponent<Image>();
        Button& button = plus.AddComponent<Button>();
        RepeatButton& repeat = plus.AddComponent<RepeatButton>();
        plus.SetActive(true);
        return {button, repeat};
    }
};

TEST_F(ButtonsTest, AHeldRepeatButtonSubmitsAfterTheDelayThenAtEachInterval) {
    auto [button, repeat] = AddRepeatButton();
    std::vector<double> clicks;
    button.onClick.AddListener([&] { clicks.push_back(Now()); });
    // Runs OnFirstFrame, which finds the Button; without it the repeat would have nothing to
    // submit to.
    t.Step();

    struct Case {
        double hold;
        std::vector<double> repeats;  // seconds after the press
    };
    // With the default 0.5 s delay and 0.2 s interval, a hold of 1.0 s repeats at 0.5, 0.7 and
    // 0.9, and the next at 1.1 falls after the release. A hold of 0.4 s ends before the first
    // repeat.
    for (const Case& c : {Case{1.0, {0.5, 0.7, 0.9}}, Case{0.4, {}}}) {
        SCOPED_TRACE(c.hold);
        clicks.clear();
        // Hold steps one frame, then presses in the next one.
        const double pressed = Now() + 2.0 / 60;
        ASSERT_TRUE(t.Hold("UIRoot/Plus", c.hold));
        // Fatal on a mismatch, because the lines below index clicks and read its last entry.
        ASSERT_EQ(clicks.size(), c.repeats.size() + 1);  // the last is the button's own, on release
        for (size_t i = 0; i < c.repeats.size(); ++i) EXPECT_NEAR(clicks[i] - pressed, c.repeats[i], 1e-3) << i;
        EXPECT_NEAR(clicks.back() - pressed, c.hold, 1e-3);
        EXPECT_FALSE(repeat.IsPressed());
    }
}

TEST_F(ButtonsTest, DisablingOrCancellingARepeatButtonStopsTheRepeat) {
    auto [button, repeat] = AddRepeatButton();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    t.Step();
    const Vec2 at = t.ScreenCenter(button.GetNode());
    // Both rounds end in CancelRepeat: disabling reaches it through OnDisabled, the other round
    // calls it directly.
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "cancelled");
        Input::QueuePointer(InputEvent::Kind::PointerDown, at);
        // Shorter than the 0.5 s delay, so the press is held but nothing has been submitted yet.
        t.Stepper().StepSeconds(0.3);
        ASSERT_TRUE(repeat.IsPressed());
        if (disable)
            repeat.SetEnabled(false);
        else
            repeat.CancelRepeat();
        EXPECT_FALSE(repeat.IsPressed());
        t.Stepper().StepSeconds(1);
        // A routine still running would have submitted at 0.5 s after the press and several times
        // more within this second.
        EXPECT_EQ(clicks, 0);
        // Restores the component for the next round; in the cancelled round it was never disabled.
        repeat.SetEnabled(true);
        // A release on the button would add its ordinary click and spoil the count of 0 that the
        // next round expects.
        Input::QueuePointer(InputEvent::Kind::PointerMove, at + Vec2{500, 500});  // released off the button
        Input::QueuePointer(InputEvent::Kind::PointerUp, at + Vec2{500, 500});
        t.Step(2);
    }
}

TEST_F(ButtonsTest, SpinStepsWithinItsRangeAndRaisesOnlyOnRealChanges) {
    Node& node = Add("Spin", {200, 60});
    Text& label = t.GetEngine().CreateNode("Value", &node).AddComponent<Text>();
    Spin& spin = node.AddComponent<Spin>();
    // Range, value and format are set while the node is inactive, so the text written in the first
    // frame already shows 5/5.
    spin.Min = 1;
    spin.Max = 5;
    spin.Value = 5;
    spin.ValueText = label;
    spin.ValueTextFormat = "{0}/{1}";
    int raised = 0;
    spin.ValueChanged.AddListener([&] { ++raised; });
    node.SetActive(true);
    t.Step();
    EXPECT_EQ(label.text(), "5/5");

    // At the maximum, Up and Maximum both fail their guards, so neither the text nor the event is
    // touched.
    spin.Up();
    spin.Maximum();
    EXPECT_EQ(spin.Value, 5);
    EXPECT_EQ(raised, 0);
    spin.Down();
    EXPECT_EQ(spin.Value, 4);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(label.text(), "4/5");

    spin.Value = 1;  // from outside: shown at the next change
    EXPECT_EQ(label.text(), "4/5");
    // The value already equals Min, so Down does nothing and the label keeps its old text.
    spin.Down();
    EXPECT_EQ(raised, 1);
    // The two steps go from 1 to 2 to 3, each raising the event.
    spin.Up();
    spin.Up();
    EXPECT_EQ(label.text(), "3/5");
    spin.Maximum();
    EXPECT_EQ(label.text(), "5/5");
    // One Down, two Ups and one Maximum changed the value; the direct assignment and the refused
    // calls are not counted.
    EXPECT_EQ(raised, 4);
}

TEST_F(ButtonsTest, ToggleLabelTakesTheColourOfTheToggleState) {
    Node& node = Add("Tab", {200, 60});
    node.AddComponent<Image>();
    Toggle& toggle = node.AddComponent<Toggle>();
    Text& label = t.GetEngine().CreateNode("Label", &node).AddComponent<Text>();
    ToggleTextColor& colour = node.AddComponent<ToggleTextColor>();
    colour.Text = label;
    colour.NormalColor = {0.5f, 0.5f, 0.5f, 1};
    colour.CheckedColor = {1, 0.8f, 0, 1};
    node.SetActive(true);
    t.Step();
    // The first frame has coloured the label from the toggle's initial state, before any change
    // event.
    EXPECT_EQ(label.color, colour.NormalColor);
    toggle.isOn(true);
    // No frame is stepped in between: the colour changes inside the toggle's own event.
    EXPECT_EQ(label.color, colour.CheckedColor);
    ASSERT_TRUE(t.SetToggle("UIRoot/Tab", false));
    EXPECT_EQ(label.color, colour.NormalColor);
}

TEST_F(ButtonsTest, BackgroundKeepsTheSpriteHeightScaledToTheParent) {
    Node& parent = Add("Button", {300, 60});
    Node& background = Add("Background", {10, 10}, {0, 0}, &parent);
    Image& image = background.AddComponent<Image>();
    image.sprite(std::make_shared<Sprite>("bg", std::make_shared<Texture>("bg", 50, 120)));
    ButtonBackgroundScaler& scaler = background.AddComponent<ButtonBackgroundScaler>();
    parent.SetActive(true);
    background.SetActive(true);
    t.Step();
    RectTransform& rt = RectTransform::Of(background);
    // The parent's height 60 over the sprite's 120 gives 0.5; the width becomes 300 / 0.5 = 600,
    // which draws as 300 again.
    EXPECT_FLOAT_EQ(rt.localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(rt.localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(rt.Size().x, 600);
    EXPECT_FLOAT_EQ(rt.Size().y, 120);
    EXPECT_FLOAT_EQ(scaler.originalParentWidth, 300);

    // The scale is overwritten by hand as a marker: a refit would put back 0.5, so a 1 after the
    // step proves that none ran.
    rt.localScale({1, 1, 1});
    t.Step();  // the parent kept its size: no refit
    EXPECT_FLOAT_EQ(rt.localScale().x, 1);

    // The new size forces a refit: 240 / 120 = 2 for the scale and 200 / 2 = 100 for the width.
    RectTransform::Of(parent).sizeDelta({200, 240});
    t.Step();
    EXPECT_FLOAT_EQ(rt.localScale().x, 2);
    EXPECT_FLOAT_EQ(rt.Size().x, 100);

    struct Case {
        const char* what;
        Vec2 parentSize;
        SpritePtr sprite;
    };
    // Both parent sizes used here differ from the fitted 200 x 240, and a refused fit stores
    // nothing, so the scaler gets past its unchanged-size check or stops at the missing sprite in
    // each case.
    for (const Case& c : {Case{"parent without width", {0, 50}, image.sprite()},
                          Case{"sprite without height", {120, 50}, std::make_shared<Sprite>("flat", nullptr)},
                          Case{"no sprite", {120, 50}, nullptr}}) {
        SCOPED_TRACE(c.what);
        rt.localScale({1, 1, 1});
        image.sprite(c.sprite);
        RectTransform::Of(parent).sizeDelta(c.parentSize);
        t.Step();
        EXPECT_FLOAT_EQ(rt.localScale().x, 1);
        EXPECT_TRUE(std::isfinite(rt.Size().x));
    }
}

TEST_F(ButtonsTest, ColliderFilterTakesTouchesOnlyInsideTheColliderShape) {
    // Created first and equally large, so it lies below Round and receives the touches that
    // Round's filter refuses.
    Node& under = Add("Under", {400, 400});
    under.AddComponent<Image>();
    under.AddComponent<Button>();
    Node& round = Add("Round", {400, 400});
    round.AddComponent<Image>();
    round.AddComponent<Button>();
    Collider2D& circle = round.AddComponent<Collider2D>();
    circle.shape = Collider2D::Shape::Circle;
    circle.radius = 100;  // local units: a circle of 200 inside the 400 square
    round.AddComponent<ColliderRaycast>();
    under.SetActive(true);
    round.SetActive(true);
    t.Step();

    const Vec2 centre = t.ScreenCenter(round);
    RaycastResult hit;
    ASSERT_TRUE(Raycaster::Raycast(t.GetEngine(), centre, hit));
    EXPECT_EQ(hit.node(), &round);
    // Inside the square but outside the circle (the screen is at canvas scale 1): to the one below.
    ASSERT_TRUE(Raycaster::Raycast(t.GetEngine(), centre + Vec2{180, 180}, hit));
    // The offset of 180 on both axes stays within the square's half side of 200 but lies about 255
    // from the centre, well past the radius of 100.
    EXPECT_EQ(hit.node(), &under);

    // Without its collider the filter refuses every touch.
    t.GetEngine().Destroy(circle);
    // Once the destruction has taken effect, the filter's reference to the collider is empty.
    t.Step();
    ASSERT_TRUE(Raycaster::Raycast(t.GetEngine(), centre, hit));
    EXPECT_EQ(hit.node(), &under);
}

TEST_F(ButtonsTest, MenuItemOpensAFreshCopyOfItsViewOnEachClick) {
    Node& tpl = t.GetEngine().CreateTemplate("Mail");
    RectTransform::Of(tpl).Stretch();
    PopView& prefab = tpl.AddComponent<PopView>();
    // With no show animation, the copy does not have to be waited for.
    prefab.UseShowAnimation = false;
    Node& menu = Add("Menu", {120, 120});
    menu.AddComponent<Image>();
    menu.AddComponent<Button>();
    menu.AddComponent<MenuItemController>().PopView = prefab;
    menu.SetActive(true);
    // The menu item adds its click listener in its first frame, so the tap must come after this
    // step.
    t.Step();
    ASSERT_TRUE(t.Tap("UIRoot/Menu"));
    t.Step(2);
    std::vector<PopView*> open;
    // The search covers the whole engine, so the filter drops templates and keeps only views
    // placed directly under the pop layer.
    for (PopView* v : t.FindAll<PopView>())
        if (!v->GetNode().IsTemplate() && v->GetNode().Parent() == &Root()->PopLayer->GetNode()) open.push_back(v);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NE(open[0], &prefab);
}

}  // namespace
