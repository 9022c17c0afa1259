// A vertical group whose padding is wider than itself leaves its children no room, never a
// negative width.
#include <gtest/gtest.h>

#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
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

}  // namespace
}  // namespace Platform
