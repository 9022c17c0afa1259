// Raycasts through canvases, canvas groups, masks and filters; events bubbling to their handlers
// in order; the scroll view's clamping and elasticity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/testing/ScreenTest.h"

namespace Platform {
namespace {

// The screen is 320 x 480 and so is the canvas: a node at anchored (x, y) in the canvas centre
// is at screen pixel (160 + x, 240 + y).
struct Screen {
    ScreenTest t{320, 480};
    Engine& e = t.GetEngine();
    Node& canvas = MakeCanvas("Canvas", 0);

    Node& MakeCanvas(const std::string& name, int order) {
        Node& c = e.CreateNode(name);
        auto& cv = c.AddComponent<Canvas>();
        cv.referenceResolution = {320, 480};
        cv.sortingOrder = order;
        return c;
    }
    Node& Box(const std::string& name, Node& parent, Vec2 pos, Vec2 size) {
        Node& n = e.CreateNode(name, &parent);
        RectTransform::Of(n).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
        n.AddComponent<Image>();
        return n;
    }
    std::string HitAt(Vec2 screen) {
        t.Step(1);
        RaycastResult r;
        if (!Raycaster::Raycast(e, screen, r)) return "";
        return r.node()->Name();
    }
};

// Takes hits only in a circle around the node's centre.
class RoundFilter : public Component, public IRaycastFilter {
    GLIM_COMPONENT(RoundFilter)
public:
    float radius = 10;
    bool IsRaycastLocationValid(Vec2 screen, const CameraView&) override {
        const Vec2 c = ScreenTest::ScreenCenter(GetNode());
        return (screen - c).Length() <= radius;
    }
};

TEST(Raycast, FindsTheTopMostTarget) {
    Screen s;
    Node& back = s.Box("Back", s.canvas, {0, 0}, {200, 200});
    Node& front = s.Box("Front", s.canvas, {50, 0}, {100, 100});
    Node& child = s.Box("Child", back, {-50, 0}, {40, 40});
    const Vec2 onChild{110, 240}, onFront{210, 240}, onBack{160, 320};
    EXPECT_EQ(s.HitAt(onChild), "Child");  // a child is drawn over its parent
    EXPECT_EQ(s.HitAt(onFront), "Front");  // a later sibling over an earlier one
    EXPECT_EQ(s.HitAt(onBack), "Back");
    EXPECT_EQ(s.HitAt({5, 5}), "");

    front.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(s.HitAt(onFront), "Back");
    child.SetActive(false);
    EXPECT_EQ(s.HitAt(onChild), "Back");
    front.GetComponent<Image>()->raycastTarget = true;

    // A canvas sorted higher is above, whatever the creation order.
    Node& top = s.MakeCanvas("Top", 5);
    Node& low = s.MakeCanvas("Low", -5);
    s.Box("Popup", top, {50, 0}, {20, 20});
    s.Box("Under", low, {50, 0}, {300, 300});
    EXPECT_EQ(s.HitAt(onFront), "Popup");
    top.GetComponent<Canvas>()->sortingOrder = -10;
    EXPECT_EQ(s.HitAt(onFront), "Front");
}

TEST(Raycast, CanvasGroupsMasksAndFiltersPassHitsThrough) {
    Screen s;
    s.Box("Back", s.canvas, {0, 0}, {300, 400});
    Node& panel = s.Box("Panel", s.canvas, {0, 0}, {200, 200});
    s.Box("Button", panel, {0, 0}, {50, 50});
    const Vec2 onButton{160, 240}, onPanel{100, 240};
    EXPECT_EQ(s.HitAt(onButton), "Button");

    // A group that does not block raycasts passes its whole subtree through.
    auto& group = panel.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(s.HitAt(onButton), "Back");
    EXPECT_EQ(s.HitAt(onPanel), "Back");
    // Except below a group that ignores its parents' groups.
    Node& own = s.Box("Own", panel, {-60, 0}, {40, 40});
    own.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_EQ(s.HitAt({100, 240}), "Own");
    EXPECT_EQ(s.HitAt(onButton), "Back");
    own.GetComponent<CanvasGroup>()->ignoreParentGroups = false;
    EXPECT_EQ(s.HitAt({100, 240}), "Back");
    // A disabled group counts for nothing.
    group.SetEnabled(false);
    EXPECT_EQ(s.HitAt(onButton), "Button");
    group.SetEnabled(true);
    group.blocksRaycasts = true;
    EXPECT_EQ(s.HitAt(onButton), "Button");

    // A mask cuts off what sticks out of it, for hits as for drawing.
    Node& view = s.Box("View", s.canvas, {0, 150}, {100, 40});
    view.AddComponent<Mask>();
    s.Box("Wide", view, {0, 0}, {300, 20});
    EXPECT_EQ(s.HitAt({160, 390}), "Wide");
    EXPECT_EQ(s.HitAt({250, 390}), "Back");  // outside the mask

    // A filter narrows the shape that takes hits.
    Node& round = s.Box("Round", s.canvas, {0, -150}, {60, 60});
    round.AddComponent<RoundFilter>().radius = 10;
    EXPECT_EQ(s.HitAt({160, 90}), "Round");
    EXPECT_EQ(s.HitAt({185, 115}), "Back");  // inside the rectangle, outside the circle
}

struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    GLIM_COMPONENT(Recorder)
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    int order = 0;
    int HandlerOrder() const override { return order; }
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void Add(const char* what, const PointerEventData& e) {
        log->push_back(tag + ":" + what + "@" + (e.rawPointerPress.Get() ? e.rawPointerPress->Name() : "-"));
    }
};

TEST(PointerEvents, BubbleToTheNearestHandlerInHandlerOrder) {
    Screen s;
    std::vector<std::string> log;
    Node& row = s.Box("Row", s.canvas, {0, 0}, {200, 100});
    Node& icon = s.Box("Icon", row, {0, 0}, {40, 40});
    auto& late = row.AddComponent<Recorder>();
    late.log = &log;
    late.tag = "view";
    auto& first = row.AddComponent<Recorder>();
    first.log = &log;
    first.tag = "sound";
    first.order = -1;  // the sound host runs first
    EXPECT_TRUE(s.t.Tap("Canvas/Row/Icon"));
    const std::vector<std::string> want = {"sound:down@Icon", "view:down@Icon",   "sound:up@Icon",
                                           "view:up@Icon",    "sound:click@Icon", "view:click@Icon"};
    EXPECT_EQ(log, want);

    // A handler on the hit node itself takes the events, and the parent's no longer do.
    log.clear();
    auto& own = icon.AddComponent<Recorder>();
    own.log = &log;
    own.tag = "icon";
    EXPECT_TRUE(s.t.Tap("Canvas/Row/Icon"));
    EXPECT_EQ(log, (std::vector<std::string>{"icon:down@Icon", "icon:up@Icon", "icon:click@Icon"}));

    // Released elsewhere: up, but no click.
    log.clear();
    s.t.Step(1);
    Input::QueuePointer(InputEvent::Kind::PointerDown, {160, 240});
    s.t.Step(1);
    Input::QueuePointer(InputEvent::Kind::PointerUp, {10, 10});
    s.t.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"icon:down@Icon", "icon:up@Icon"}));
}

// A 200 x 100 viewport over a 200 x 400 content list anchored at its top.
struct ScrollScreen : Screen {
    Node& view = Box("View", canvas, {0, 0}, {200, 100});
    Node& content = e.CreateNode("Content", &view);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    std::vector<Vec2> changes;
    ScrollScreen() {
        view.AddComponent<Mask>();
        RectTransform::Of(content).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 400}, {0, 0});
        for (int i = 0; i < 4; ++i) Box("Row" + std::to_string(i), content, {0, 150.0f - 100.0f * i}, {200, 90});
        scroll.content = &RectTransform::Of(content);
        scroll.horizontal = false;
        scroll.onValueChanged.AddListener([this](Vec2 v) { changes.push_back(v); });
    }
    float Y() const { return RectTransform::Of(content).anchoredPosition().y; }
};

TEST(ScrollRect, ClampedStopsAtTheEdges) {
    ScrollScreen s;
    s.scroll.movementType = ScrollRect::MovementType::Clamped;
    s.scroll.inertia = false;
    EXPECT_NEAR(s.scroll.verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    // The rows below the viewport are masked off and cannot be tapped.
    EXPECT_FALSE(s.t.Tap("Canvas/View/Content/Row2"));
    s.t.Drag("Canvas/View", {0, 1000});
    EXPECT_NEAR(s.Y(), 300, 1e-3f);
    EXPECT_NEAR(s.scroll.verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_FALSE(s.changes.empty());
    EXPECT_TRUE(s.t.Tap("Canvas/View/Content/Row3"));
    s.t.Drag("Canvas/View", {0, -1000});
    EXPECT_NEAR(s.Y(), 0, 1e-3f);
    // A horizontal drag does nothing when only the vertical axis scrolls.
    s.t.Drag("Canvas/View", {80, 0});
    EXPECT_NEAR(RectTransform::Of(s.content).anchoredPosition().x, 0, 1e-3f);

    s.changes.clear();
    s.scroll.verticalNormalizedPosition(0.5f);
    EXPECT_NEAR(s.Y(), 150, 1e-3f);
    ASSERT_EQ(s.changes.size(), 1u);
    EXPECT_NEAR(s.changes[0].y, 0.5f, 1e-4f);
}

TEST(ScrollRect, ElasticStretchesLessThanTheDragAndSpringsBack) {
    ScrollScreen s;
    s.scroll.movementType = ScrollRect::MovementType::Elastic;
    s.t.Step(1);
    Input::QueuePointer(InputEvent::Kind::PointerDown, {160, 240});
    s.t.Step(1);
    for (int i = 1; i <= 10; ++i) {
        Input::QueuePointer(InputEvent::Kind::PointerMove, {160, 240 - 10.0f * static_cast<float>(i)});
        s.t.Step(1);
    }
    // Pulled 100 down past the top: it follows, but less than the pointer.
    const float pulled = s.Y();
    EXPECT_LT(pulled, -5);
    EXPECT_GT(pulled, -100);
    // (the drag starts once the pointer passed the drag threshold)
    EXPECT_GE(pulled, -ScrollRect::RubberDelta(100, 100) - 0.01f);
    EXPECT_LE(pulled, -ScrollRect::RubberDelta(80, 100));
    Input::QueuePointer(InputEvent::Kind::PointerUp, {160, 140});
    s.t.Step(1);
    s.t.Stepper().StepSeconds(1);
    EXPECT_NEAR(s.Y(), 0, 0.5f);

    // The rubber band grows with the pull but never reaches the view's size.
    const float cases[][2] = {{0, 0}, {10, 5.21f}, {100, 35.48f}, {1000, 84.62f}, {-100, -35.48f}};
    for (const auto& c : cases) EXPECT_NEAR(ScrollRect::RubberDelta(c[0], 100), c[1], 0.01f) << c[0];
}

// A handler that hides its node ends the click there: the node's later handlers are not running.
class Hider : public Component, public IPointerClickHandler {
    GLIM_COMPONENT(Hider)
public:
    int HandlerOrder() const override { return -1; }
    void OnPointerClick(PointerEventData&) override { GetNode().SetActive(false); }
};
class Clicks : public Component, public IPointerClickHandler {
    GLIM_COMPONENT(Clicks)
public:
    int n = 0;
    void OnPointerClick(PointerEventData&) override { ++n; }
};

TEST(PointerEvents, AHandlerThatHidesItsNodeStopsTheOthers) {
    Screen s;
    Node& b = s.Box("B", s.canvas, {0, 0}, {100, 100});
    b.AddComponent<Hider>();
    auto& clicks = b.AddComponent<Clicks>();
    ASSERT_TRUE(s.t.Tap("Canvas/B"));
    EXPECT_EQ(clicks.n, 0);
}

// Keys go only to a focused field that is shown and usable.
TEST(InputFocus, AHiddenOrSwitchedOffFieldTakesNoKeys) {
    Screen s;
    Node& panel = s.Box("Panel", s.canvas, {0, 0}, {300, 300});
    Node& node = s.Box("Field", panel, {0, 0}, {200, 40});
    auto& field = node.AddComponent<InputField>();
    int changed = 0, ended = 0;
    field.onValueChanged.AddListener([&](const std::string&) { ++changed; });
    field.onEndEdit.AddListener([&](const std::string&) { ++ended; });
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "abc";

    ASSERT_TRUE(s.t.Tap("Canvas/Panel/Field"));
    ASSERT_TRUE(field.isFocused());
    panel.SetActive(false);  // the view closes
    Input::Queue(typed);
    Input::QueueKey(KeyCode::Return, true);
    s.t.Step(1);
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(ended, 0);

    panel.SetActive(true);
    s.t.Step(1);
    ASSERT_TRUE(s.t.Tap("Canvas/Panel/Field"));
    field.interactable = false;
    Input::Queue(typed);
    s.t.Step(1);
    EXPECT_EQ(field.text(), "");
    field.interactable = true;
    Input::Queue(typed);
    s.t.Step(1);
    EXPECT_EQ(field.text(), "abc");  // still the focused field once usable again
}

// Hidden mid-drag, a scroll view gets no end of its drag: shown again, it springs back.
TEST(ScrollRect, HiddenMidDragItIsLetGoAndSpringsBack) {
    Screen s;
    Node& view = s.Box("View", s.canvas, {0, 0}, {200, 200});
    view.AddComponent<Mask>();
    Node& content = s.e.CreateNode("Content", &view);
    RectTransform::Of(content).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 600}, {0, 0});
    content.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &RectTransform::Of(content);
    scroll.horizontal = false;
    s.t.Step(2);
    const Vec2 p = ScreenTest::ScreenCenter(view);
    Input::QueuePointer(InputEvent::Kind::PointerDown, p);
    s.t.Step(1);
    for (int i = 1; i <= 5; ++i) {
        Input::QueuePointer(InputEvent::Kind::PointerMove, p + Vec2{0, -20.f * static_cast<float>(i)});
        s.t.Step(1);
    }
    ASSERT_TRUE(scroll.IsDragging());
    view.SetActive(false);
    s.t.Step(1);
    Input::QueuePointer(InputEvent::Kind::PointerUp, p + Vec2{0, -100});
    s.t.Step(1);
    view.SetActive(true);
    s.t.Step(120);
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_NEAR(RectTransform::Of(content).anchoredPosition().y, 0, 1);
}

}  // namespace
}  // namespace Platform
