/*
 * Checks the screen driver on a 320 x 480 screen with one labelled button. The first test taps it,
 * reads its text and takes a screenshot; the second adds a cover and groups step by step, so its
 * click counts build on the steps before.
 */
#include "platform/ui/testing/ScreenTest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Platform {
namespace {

struct Screen1 {
    ScreenTest t{320, 480};
    Node* canvas;
    Node* ok;
    int clicks = 0;
    Screen1() {
        Engine& e = t.GetEngine();
        canvas = &e.CreateNode("Canvas");
        canvas->AddComponent<Canvas>().referenceResolution = {320, 480};
        ok = &e.CreateNode("Ok", canvas);
        RectTransform::Of(*ok).sizeDelta({120, 60});
        ok->AddComponent<Image>().color = {0.2f, 0.6f, 1, 1};
        // The listener captures this, so the struct must stay where it was built.
        ok->AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        Node& label = e.CreateNode("Label", ok);
        RectTransform::Of(label).Stretch();
        auto& text = label.AddComponent<Text>();
        text.text("确定");
        text.fontSize(24);
        text.alignment(TextAnchor::MiddleCenter);
        // The label fills the button; with this off, the raycast passes through it to the button's
        // own image.
        text.raycastTarget = false;
    }
};

TEST(ScreenTest, TapsReadsAndShoots) {
    Screen1 s;
    EXPECT_TRUE(s.t.Tap("Canvas/Ok"));
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.t.ReadText("Canvas/Ok"), "确定");
    EXPECT_EQ(s.t.FindText("确")->GetNode().Name(), "Label");
    EXPECT_TRUE(s.t.IsVisible("Canvas/Ok"));
    EXPECT_EQ(s.t.FindAll<Button>().size(), 1u);
    const std::string path = s.t.Screenshot("screen_test_ok.png");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(ScreenTest, CoveredOrHiddenControlsAreNotHit) {
    Screen1 s;
    Node& cover = s.t.GetEngine().CreateNode("Cover", s.canvas);
    // At 300 x 300 it spans the whole 120 x 60 button, and being half transparent does not stop it
    // from taking the hit.
    RectTransform::Of(cover).sizeDelta({300, 300});
    cover.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    EXPECT_FALSE(s.t.Tap("Canvas/Ok"));
    EXPECT_EQ(s.clicks, 0);
    // A group that lets hits pass shows the button below again.
    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_TRUE(s.t.Tap("Canvas/Ok"));
    EXPECT_EQ(s.clicks, 1);
    // Not interactable through its group: hit, but no click.
    s.ok->AddComponent<CanvasGroup>().interactable = false;
    EXPECT_TRUE(s.t.Tap("Canvas/Ok"));
    EXPECT_EQ(s.clicks, 1);
    // Alpha 0 alone makes the node invisible here: it stays active and keeps its scale.
    s.ok->GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_FALSE(s.t.IsVisible("Canvas/Ok"));
}

}  // namespace
}  // namespace Platform
