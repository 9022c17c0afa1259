// A vertical group whose padding is wider than itself leaves its children no room, never a
// negative width; the frame pass lays nested groups out as a walk of the tree would, and only
// under a running canvas.
#include <gtest/gtest.h>

#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace Platform {
namespace {

TEST(VerticalLayout, PaddingWiderThanTheGroupLeavesNoRoom) {
    EngineLog::SetEcho(false);
    struct Case {
        const char* name;
        float groupWidth;
        int left, right;
        bool control, expand;
        float width, x;  // the child's, from the group's left edge
    } cases[] = {
        {"fits, expanded", 40, 10, 10, true, true, 20, 10},
        {"wider, expanded", 40, 30, 30, true, true, 0, 30},
        {"wider, preferred", 40, 30, 30, true, false, 0, 30},
        {"exactly the width", 40, 20, 20, true, true, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessStepper st;
        Engine& e = st.GetEngine();
        Node& g = e.CreateNode("Group");
        RectTransform::Of(g).Set({0, 0}, {0, 0}, {0, 0}, {c.groupWidth, 200}, {0, 0});
        auto& v = g.AddComponent<VerticalLayoutGroup>();
        v.padding = {c.left, c.right, 0, 0};
        v.childControlWidth = c.control;
        v.childForceExpandWidth = c.expand;
        RectTransform& child = RectTransform::Of(e.CreateNode("Child", &g));
        child.sizeDelta({10, 10});
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(g));
        EXPECT_FLOAT_EQ(child.Size().x, c.width);
        EXPECT_FLOAT_EQ(child.GetWorldCorners()[0].x, c.x);
    }
}

// An outer column of two inner columns, each of children 10 and 30 high: the outer one can place
// its columns only once their own heights are known, and each inner one its children only once
// the outer one has sized it.
struct Columns {
    Node* outer;
    Node* inner[2];
    RectTransform* leaf[2][2];
};

Columns MakeColumns(Engine& e, Node* parent) {
    Columns c{};
    c.outer = &e.CreateNode("Outer", parent);
    RectTransform::Of(*c.outer).Set({0, 1}, {0, 1}, {0, 1}, {100, 300}, {0, 0});
    auto& outer = c.outer->AddComponent<VerticalLayoutGroup>();
    outer.spacing = 5;
    for (int i = 0; i < 2; ++i) {
        c.inner[i] = &e.CreateNode("Inner", c.outer);
        RectTransform::Of(*c.inner[i]);
        c.inner[i]->AddComponent<VerticalLayoutGroup>().spacing = 2;
        for (int k = 0; k < 2; ++k) {
            Node& leaf = e.CreateNode("Leaf", c.inner[i]);
            leaf.AddComponent<LayoutElement>().preferredHeight = k == 0 ? 10.0f : 30.0f;
            c.leaf[i][k] = &RectTransform::Of(leaf);
        }
    }
    return c;
}

// Top of a rectangle below its group's top edge, in the group's units.
float Below(const RectTransform& rt, Node& group) {
    return (RectTransform::Of(group).GetWorldCorners()[1].y - rt.GetWorldCorners()[1].y) / group.LossyScale().y;
}

TEST(LayoutFramePass, NestedGroupsUnderACanvasOnlyAsAWalkWouldPlaceThem) {
    EngineLog::SetEcho(false);
    HeadlessStepper st;
    Engine& e = st.GetEngine();
    Node& root = e.CreateNode("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    const Columns laid = MakeColumns(e, &root);
    const Columns loose = MakeColumns(e, nullptr);  // under no canvas
    st.Step(1);
    LayoutRebuilder::RunFramePass(e);

    const float inner0 = 10 + 2 + 30, innerTop1 = inner0 + 5;
    EXPECT_FLOAT_EQ(RectTransform::Of(*laid.inner[0]).Size().y, inner0);
    EXPECT_NEAR(Below(RectTransform::Of(*laid.inner[1]), *laid.outer), innerTop1, 1e-3);
    EXPECT_NEAR(Below(*laid.leaf[1][1], *laid.outer), innerTop1 + 12, 1e-3);
    EXPECT_FLOAT_EQ(laid.leaf[1][1]->Size().x, 100);
    EXPECT_FLOAT_EQ(laid.leaf[1][1]->Size().y, 30);
    EXPECT_NE(loose.leaf[1][1]->Size().y, 30);

    // A stopped canvas leaves its groups where they are.
    canvas.SetEnabled(false);
    laid.leaf[1][1]->GetNode().GetComponent<LayoutElement>()->preferredHeight = 50;
    LayoutRebuilder::RunFramePass(e);
    EXPECT_FLOAT_EQ(laid.leaf[1][1]->Size().y, 30);
    canvas.SetEnabled(true);
    LayoutRebuilder::RunFramePass(e);
    EXPECT_FLOAT_EQ(laid.leaf[1][1]->Size().y, 50);
    EXPECT_FLOAT_EQ(RectTransform::Of(*laid.inner[1]).Size().y, 10 + 2 + 50);
}

}  // namespace
}  // namespace Platform
