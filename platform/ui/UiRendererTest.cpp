// A canvas group that ignores its parents' groups is drawn at its own alpha, even under a parent
// group at alpha 0.
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/testing/ScreenTest.h"

namespace Platform {
namespace {

// Builds a parent and child group around one white image for each case, then checks the drawn
// pixel and the visibility query against the same expectation, so the two cannot drift apart.
TEST(CanvasGroups, IgnoringParentsShowsUnderAHiddenParent) {
    struct Case {
        float parentAlpha;
        bool ignore;
        // The first two rows differ only in `ignore`, which shows that the flag, not the parent's
        // alpha, decides the result.
        bool drawn;
    } cases[] = {{0, true, true}, {0, false, false}, {0.5f, true, true}, {1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parentAlpha << " ignore=" << c.ignore);
        ScreenTest t{32, 32};
        Engine& e = t.GetEngine();
        Node& canvas = e.CreateNode("Canvas");
        canvas.AddComponent<Canvas>().referenceResolution = {32, 32};
        t.Ui().GetRenderer().clearColor = {0, 0, 0, 1};
        Node& parent = e.CreateNode("Parent", &canvas);
        RectTransform::Of(parent).Stretch();
        parent.AddComponent<CanvasGroup>().alpha = c.parentAlpha;
        Node& child = e.CreateNode("Child", &parent);
        // Parent and child both fill the canvas, so the image covers the sampled centre.
        RectTransform::Of(child).Stretch();
        child.AddComponent<CanvasGroup>().ignoreParentGroups = c.ignore;
        child.AddComponent<Image>().color = {1, 1, 1, 1};
        ASSERT_FALSE(t.Screenshot("canvas_group_ignore.png").empty());
        // The mask drops the top byte; on a black clear colour, whatever remains non-zero was
        // drawn by the image.
        const uint32_t px = t.Ui().Back().Target()->PixelAt(16, 16) & 0xFFFFFF;
        EXPECT_EQ(px != 0, c.drawn) << std::hex << px;
        EXPECT_EQ(t.IsVisible("Canvas/Parent/Child"), c.drawn);
    }
}

}  // namespace
}  // namespace Platform
