// Every template the framework loads by path comes up as its class with its parts wired.
#include <gtest/gtest.h>

#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/ConnectingPopView.h"
#include "client/ui/views/LoadingView.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ToastView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

using TemplateCatalogueTest = UiRootTest;

// The view's own node: stretched over the layer, an image that takes taps (dimmed when asked).
void ExpectBackground(const PopView& view, bool dimmed) {
    // Reads the node the view component itself sits on, not a child, so an image placed deeper in
    // the template would not satisfy it.
    const Image* background = view.GetNode().GetComponent<Image>();
    // A failed ASSERT here returns from this helper alone; the calling test goes on with its next
    // line.
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->raycastTarget);
    // Alpha is looked at for dimmed views only; with `dimmed` false the background may have
    // whatever alpha its template gives it.
    if (dimmed) {
        EXPECT_GT(background->color.a, 0);
    }
    // The const_cast is there because Of takes a mutable node; the anchors are only read.
    const RectTransform& rt = RectTransform::Of(const_cast<Node&>(view.GetNode()));
    EXPECT_EQ(rt.anchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(rt.anchorMax(), (Vec2{1, 1}));
}

// Content must be checked before it is followed: the later lines dereference it, and a template
// may leave it empty, as the curtain does.
void ExpectPanelWithText(const PopView& view) {
    ASSERT_TRUE(view.Content);
    EXPECT_NE(view.Content->GetNode().GetComponent<Image>(), nullptr);
    EXPECT_FALSE(view.Content->GetNode().GetComponentsInChildren<Text>(true).empty());
}

TEST_F(TemplateCatalogueTest, EveryPathLoadsAsItsClassWithItsParts) {
    auto* box = ResourceLoader::Load<MessageBox>("UI/MessageBox");
    ASSERT_NE(box, nullptr);
    ExpectBackground(*box, true);
    ExpectPanelWithText(*box);
    EXPECT_TRUE(box->MessageText);
    for (const Ref<Button>& b : {box->ConfirmButton, box->CancelButton, box->CloseButton}) {
        ASSERT_TRUE(b);
        ASSERT_NE(MessageBox::Caption(b.Get()), nullptr);
        // The caption has to be the first text found under the button, so a second text put before
        // it in the template would break this.
        EXPECT_EQ(b->GetNode().GetComponentInChildren<Text>(true), MessageBox::Caption(b.Get()));
    }
    EXPECT_EQ(box->Style(), MessageBoxStyle::OKCancel);
    EXPECT_TRUE(box->CloseByTouchBlank);

    auto* toast = ResourceLoader::Load<ToastView>("UI/TOAST");
    ASSERT_NE(toast, nullptr);
    ExpectBackground(*toast, false);
    ExpectPanelWithText(*toast);
    EXPECT_TRUE(toast->MessageText);
    EXPECT_FALSE(toast->CloseByTouchBlank);

    auto* connecting = ResourceLoader::Load<ConnectingPopView>("UI/ConnectingView");
    ASSERT_NE(connecting, nullptr);
    ExpectBackground(*connecting, true);
    ExpectPanelWithText(*connecting);
    EXPECT_TRUE(connecting->MessageText);
    EXPECT_FALSE(connecting->CloseByTouchBlank);
    // Exact in binary, and the delay that the connecting view's timing test counts on.
    EXPECT_FLOAT_EQ(connecting->Delay, 0.5f);
    EXPECT_EQ(connecting->ViewName, ConnectingPopView::DefaultName);

    auto* curtain = ResourceLoader::Load<LoadingView>("PopView/LoadingView");
    ASSERT_NE(curtain, nullptr);
    ExpectBackground(*curtain, false);
    // The curtain has no panel, so its own parts are checked instead of a panel with text.
    EXPECT_FALSE(curtain->Content);
    EXPECT_FALSE(curtain->CloseByTouchBlank);
    EXPECT_TRUE(curtain->TopPart);
    EXPECT_TRUE(curtain->BottomPart);
    EXPECT_TRUE(curtain->Dusts);
    EXPECT_EQ(curtain->Sound, "SD_LOADING");

    // A path without a template, and one of another class.
    EXPECT_EQ(ResourceLoader::Load<PopView>("PopView/Nothing"), nullptr);
    // The toast template exists but holds no MessageBox, so the typed load gives null rather than
    // a view of the wrong class.
    EXPECT_EQ(ResourceLoader::Load<MessageBox>("UI/TOAST"), nullptr);
}

}  // namespace
