/*
 * Checks the rectangle arithmetic against numbers worked out by hand. The fixture supplies one
 * parent rectangle, and most tests hang children in it, then compare local positions, sizes,
 * offsets or world corners after setting, resizing or re-parenting. The last test builds its own
 * nodes to cover a parent that gains its rectangle late.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

// The do/while makes the two checks one statement, and #a puts the tested expression in the
// failure text. A braced value needs its own parentheses, or its comma would split the macro
// arguments. The arguments are evaluated more than once, so they should have no side effects.
#define EXPECT_VEC2(a, b)                       \
    do {                                        \
        EXPECT_NEAR((a).x, (b).x, 1e-3f) << #a; \
        EXPECT_NEAR((a).y, (b).y, 1e-3f) << #a; \
    } while (0)

// A 200 x 100 parent centred on the origin: its rectangle is (-100, -50) .. (100, 50).
class RectTransforms : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetEcho(false);
        parent = &RectTransform::Of(e.CreateNode("Parent"));
        // With the default anchors, both at the centre, the size delta is the size itself.
        parent->sizeDelta({200, 100});
    }
    // Adds a new node on each call, even under a repeated name, so the children within one test
    // are siblings that do not affect each other's layout.
    RectTransform& Child(const char* name = "Child") {
        return RectTransform::Of(e.CreateNode(name, &parent->GetNode()));
    }

    HeadlessStepper stepper;
    // Must stay declared after `stepper`, as members are initialised in declaration order and this
    // reference comes from it.
    Engine& e = stepper.GetEngine();
    RectTransform* parent = nullptr;
};

// The Vec2 values from anchorMin to anchoredPosition are fed to Set; the fields after them are the
// expected results.
struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec3 localPosition;
    Rect rect;
    Vec2 offsetMin, offsetMax;
};

TEST_F(RectTransforms, AnchorsPivotsAndOffsets) {
    // In the top-left row the reference is (-100, 50), so (5, -5) puts the pivot at (-95, 45); the
    // offsets are (5, -5 - 30) and (5 + 40, -5). In the last row pivot 2 puts the reference at x =
    // 100, and a rectangle starting 200 to the left of it covers -100 to 0, the left half.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {50, 20},
         {10, 5},
         {10, 5, 0},
         {-25, -10, 50, 20},
         {-15, -5},
         {35, 15}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {0, 0, 0},
         {-90, -45, 180, 90},
         {10, 5},
         {-10, -5}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {40, 30},
         {5, -5},
         {-95, 45, 0},
         {0, -30, 40, 30},
         {5, -35},
         {45, -5}},
        {"bottom strip",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 20},
         {0, 10},
         {0, -40, 0},
         {-100, 0, 200, 20},
         {0, 10},
         {0, 30}},
        {"right edge, right pivot",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {30, 30},
         {-10, 0},
         {90, 0, 0},
         {-30, -15, 30, 30},
         {-40, -15},
         {-10, 15}},
        {"left half, pivot outside",
         {0, 0},
         {0.5f, 1},
         {2, 0},
         {0, 0},
         {0, 0},
         {100, -50, 0},
         {-200, 0, 100, 100},
         {0, 0},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Child(c.name);
        rt.Set(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
        EXPECT_NEAR(rt.localPosition().x, c.localPosition.x, 1e-3f);
        EXPECT_NEAR(rt.localPosition().y, c.localPosition.y, 1e-3f);
        const Rect r = rt.rect();
        EXPECT_VEC2((Vec2{r.x, r.y}), (Vec2{c.rect.x, c.rect.y}));
        EXPECT_VEC2((Vec2{r.width, r.height}), (Vec2{c.rect.width, c.rect.height}));
        EXPECT_VEC2(rt.offsetMin(), c.offsetMin);
        EXPECT_VEC2(rt.offsetMax(), c.offsetMax);
        EXPECT_VEC2(rt.anchoredPosition(), c.anchoredPosition);

        // Offsets written back give the same rectangle.
        RectTransform& copy = Child("copy");
        // Starts with no size, so both offsets are zero before the writes. In the centred row,
        // offsetMin (-15, -5) gives size (15, 5) at (-7.5, -2.5), then offsetMax (35, 15) gives
        // size (50, 20) at (10, 5).
        copy.Set(c.anchorMin, c.anchorMax, c.pivot, {0, 0}, {0, 0});
        copy.offsetMin(c.offsetMin);
        copy.offsetMax(c.offsetMax);
        EXPECT_VEC2(copy.sizeDelta(), c.sizeDelta);
        EXPECT_VEC2(copy.anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransforms, EdgesAndSizes) {
    struct EdgeCase {
        RectTransform::Edge edge;
        float inset, size;
        float xMin, xMax, yMin, yMax;  // world corners, when the other axis is stretched
    } cases[] = {
        {RectTransform::Edge::Left, 10, 50, -90, -40, -50, 50},
        {RectTransform::Edge::Right, 10, 50, 40, 90, -50, 50},
        {RectTransform::Edge::Top, 5, 20, -100, 100, 25, 45},
        {RectTransform::Edge::Bottom, 0, 30, -100, 100, -50, -20},
    };
    // For the top edge, inset 5 and size 20 place the upper side at 50 - 5 = 45 and the lower at
    // 45 - 20 = 25.
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        RectTransform& rt = Child();
        // Stretching first makes the axis that the call leaves alone span the parent, as the
        // expected corners assume.
        rt.Stretch();
        rt.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        const auto w = rt.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        // Nothing here is rotated, so two opposite corners describe the whole rectangle.
        EXPECT_NEAR(w[0].x, c.xMin, 1e-3f);
        EXPECT_NEAR(w[2].x, c.xMax, 1e-3f);
        EXPECT_NEAR(w[0].y, c.yMin, 1e-3f);
        EXPECT_NEAR(w[2].y, c.yMax, 1e-3f);
    }

    // Setting a size keeps the anchors: a stretched child takes it through its size delta.
    RectTransform& s = Child();
    s.Stretch();
    s.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_EQ(s.anchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(s.anchorMax(), (Vec2{1, 1}));
    EXPECT_NEAR(s.Size().x, 120, 1e-3f);
    // The anchors already span the parent's 200, so a width of 120 needs 120 - 200 = -80.
    EXPECT_NEAR(s.sizeDelta().x, -80, 1e-3f);

    // A resized parent keeps its children's anchored positions; stretched ones follow its size.
    RectTransform& corner = Child();
    corner.Set({0, 1}, {0, 1}, {0, 1}, {40, 30}, {5, -5});
    // Resizes the parent with both children in place: the stretched one becomes 400 - 80 = 320
    // wide, and the corner one follows the top-left corner from (-100, 50) to (-200, 150).
    parent->sizeDelta({400, 300});
    EXPECT_NEAR(s.Size().x, 320, 1e-3f);
    EXPECT_NEAR(s.Size().y, 300, 1e-3f);
    EXPECT_VEC2(corner.anchoredPosition(), (Vec2{5, -5}));
    EXPECT_NEAR(corner.localPosition().x, -195, 1e-3f);
    EXPECT_NEAR(corner.localPosition().y, 145, 1e-3f);
}

TEST_F(RectTransforms, ReparentingKeepsTheWorldPlace) {
    RectTransform& other = RectTransform::Of(e.CreateNode("Other"));
    other.sizeDelta({50, 50});
    // Offset, scale and rotation all differ from the first parent's, so keeping the world place
    // takes a change in each of them.
    other.localPosition({300, -200, 0});
    other.localScale({2, 2, 1});
    other.localEulerAngles({0, 0, 90});

    RectTransform& rt = Child();
    rt.Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {40, 20}, {30, -20});
    // Taken before the move, since the corners are computed afresh from the current parent on each
    // call.
    const auto before = rt.GetWorldCorners();
    rt.SetParent(&other.GetNode(), true);
    EXPECT_EQ(rt.GetNode().Parent(), &other.GetNode());
    const auto after = rt.GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(after[i].x, before[i].x, 1e-2f);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-2f);
    }
    // Without keeping it, the anchored values stay and the world place follows the new parent.
    RectTransform& moved = Child("Moved");
    moved.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {5, 0});
    moved.SetParent(&other.GetNode(), false);
    EXPECT_VEC2(moved.anchoredPosition(), (Vec2{5, 0}));
    EXPECT_NEAR(moved.position().x, 300, 1e-3f);
    // The anchored (5, 0) is doubled to (10, 0) by the scale, turned to (0, 10) by the 90 degrees
    // and added to (300, -200), giving (300, -190).
    EXPECT_NEAR(moved.position().y, -190, 1e-3f);
}

TEST_F(RectTransforms, ReparentingKeepsAnchoredPlacesInTheNewParent) {
    // A 50 x 50 parent elsewhere: corners of the old and new parents differ.
    RectTransform& other = RectTransform::Of(e.CreateNode("Other"));
    other.sizeDelta({50, 50});
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot;
    } cases[] = {
        {"top-left", {0, 1}, {0, 1}, {0, 1}},
        {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Child(c.name);
        rt.Set(c.anchorMin, c.anchorMax, c.pivot, {20, 10}, {5, -5});
        // For the top-left case the reference moves from (-100, 50) to (-25, 25), so the local
        // position has to go from (-95, 45) to (-20, 20) for the anchored one to stay (5, -5).
        rt.SetParent(&other.GetNode(), false);
        EXPECT_VEC2(rt.anchoredPosition(), (Vec2{5, -5}));
    }

    // Kept in its world place, a stretched panel takes the new parent's size, and what sits in its
    // corner stays in that corner.
    RectTransform& big = RectTransform::Of(e.CreateNode("Big"));
    big.sizeDelta({400, 300});
    RectTransform& panel = Child("Panel");
    panel.Stretch();
    // Icon and fill sit one level below the node that is re-parented, so they are right only if
    // the change is passed down from the panel.
    RectTransform& icon = RectTransform::Of(e.CreateNode("Icon", &panel.GetNode()));
    icon.Set({0, 1}, {0, 1}, {0, 1}, {20, 10}, {5, -5});
    RectTransform& fill = RectTransform::Of(e.CreateNode("Fill", &panel.GetNode()));
    fill.Stretch();
    panel.SetParent(&big.GetNode(), true);
    EXPECT_VEC2(panel.Size(), (Vec2{400, 300}));
    EXPECT_VEC2(icon.anchoredPosition(), (Vec2{5, -5}));
    // Corner 1 is the top-left, which is also the icon's pivot: -200 + 5 = -195 and 150 - 5 = 145.
    EXPECT_NEAR(icon.GetWorldCorners()[1].x, -195, 1e-3f);
    EXPECT_NEAR(icon.GetWorldCorners()[1].y, 145, 1e-3f);
    EXPECT_VEC2(fill.Size(), (Vec2{400, 300}));
    EXPECT_NEAR(fill.GetWorldCorners()[0].x, -200, 1e-3f);
}

// A parent that gets its rectangle after its children were placed (a canvas whose set-up runs
// later): the children take their anchored places in it, as on a resize.
TEST_F(RectTransforms, ChildrenPlacedBeforeTheirParentHadARectangleHoldToItsEdges) {
    Node& later = e.CreateNode("Later");
    RectTransform& top = RectTransform::Of(e.CreateNode("Top", &later));
    // With no parent rectangle yet, the anchors act on an empty one, so the strip sits at the
    // origin with zero width.
    top.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 20}, {0, 0});
    // Adding the rectangle, 100 x 100 by default, already moves the strip up to y = 50.
    RectTransform& parentRect = RectTransform::Of(later);
    // The height stays 100, so the strip keeps y = 50 while its width follows from 100 to 200.
    parentRect.sizeDelta({200, 100});
    EXPECT_VEC2(top.anchoredPosition(), (Vec2{0, 0}));
    EXPECT_NEAR(top.GetNode().LocalPosition().y, 50, 1e-3f);
    EXPECT_NEAR(top.rect().width, 200, 1e-3f);
}

}  // namespace
}  // namespace Platform
