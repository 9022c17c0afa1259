/*
 * Drives the views through a real UI root: each test opens a view, steps the engine's clock, sends
 * taps or Escape, and checks what is shown, closed or still held. Templates that a test needs
 * beyond the framework's own are registered at its start. Time moves only through the stepping
 * calls, so the waits are chosen to fall just before or after a view's own delays. Where a view is
 * expected to be destroyed, the test keeps a Ref, which turns false, instead of a raw pointer.
 */
#include <gtest/gtest.h>

#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/list/VirtualizingVerticalScrollView.h"
#include "client/ui/popview/ListPopView.h"
#include "client/ui/views/ConnectingPopView.h"
#include "client/ui/views/LoadingView.h"
#include "client/ui/views/RulePopView.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ToastView.h"
#include "client/ui/views/ToolTip.h"
#include "client/ui/views/ToolTipHost.h"
#include "client/ui/views/ViewTemplates.h"
#include "model/account/IRetryHandler.h"
#include "platform/media/Resources.h"
#include "platform/ui/Input.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

// Adds two kinds of scene object to the UI root fixture: a large button that counts the taps
// reaching it, and plain rectangles for tooltips to stand beside.
class ViewsTest : public UiRootTest {
protected:
    int taps = 0;

    // A button under the layers of the root's canvas, covering the screen's middle.
    void AddTapTarget() {
        Node& node = t.GetEngine().CreateNode("Target", &Root()->GetNode());
        // First among its siblings, so the layers lie over it and it is tapped only when they let
        // the tap through.
        node.SetAsFirstSibling();
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {0, 0});
        Image& image = node.AddComponent<Image>();
        image.color = {0.3f, 0.6f, 0.3f, 1};
        Button& button = node.AddComponent<Button>();
        button.targetGraphic = image;
        button.onClick.AddListener([this] { ++taps; });
    }
    // A host rectangle on the root's canvas at an anchored position from the centre.
    RectTransform& AddHost(Vec2 position, Vec2 size = {100, 50}) {
        Node& node = t.GetEngine().CreateNode("Host", &Root()->GetNode());
        // Keeps the host beneath the layers, so that it does not cover the tooltip shown beside
        // it.
        node.SetAsFirstSibling();
        RectTransform& rt = RectTransform::Of(node);
        rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        node.AddComponent<Image>().color = {0.4f, 0.4f, 0.8f, 1};
        return rt;
    }
};

// Registers a tooltip of a fixed 200 x 100, the size that the expected positions in the tests
// below are worked out from.
void AddToolTipTemplate() {
    Resources::Instance().AddTemplate("ToolTips/Plain", [](Engine& engine, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
        Image& image = root.AddComponent<Image>();
        image.color = {0.95f, 0.9f, 0.7f, 1};
        root.AddComponent<ToolTip>();
        Text& text = ViewTemplates::Label(engine, root, "Text", "攻击力 +20", 22);
        text.color = {0.1f, 0.1f, 0.1f, 1};
        RectTransform::Of(text.GetNode()).Stretch();
    });
}

// Counts retries, so a test can tell one run of the handler from none or several.
struct CountingRetry : Zentro::Glimmark::Model::IRetryHandler {
    int retries = 0;
    void Retry() override { ++retries; }
};

// Walks up through the parents and puts each name in front, giving a path from the topmost node
// such as "UIRoot/Target", the form Tap and IsVisible are given.
std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Asks for the state in the hierarchy, so a button under a hidden parent counts as hidden too; an
// empty reference counts as not shown.
bool Shown(const Ref<Button>& b) { return b.Get() && b->GetNode().ActiveInHierarchy(); }

TEST_F(ViewsTest, BoxStylesSetCaptionsAndButtons) {
    struct Case {
        MessageBoxStyle style;
        bool cancelShown;
        std::string confirm, cancel, shot;
    };
    // The pack has no texts here: OKCancel keeps the template's captions, YesNo falls back.
    const Case cases[] = {
        {MessageBoxStyle::OK, false, "确定", "取消", "ui_box_ok.png"},
        {MessageBoxStyle::OKCancel, true, "确定", "取消", "ui_box_okcancel.png"},
        {MessageBoxStyle::YesNo, true, "是", "否", "ui_box_yesno.png"},
    };
    // Each round opens a box, checks its buttons and closes it again, so the next style starts
    // with no view open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        int confirmed = 0, cancelled = 0;
        auto* box = dynamic_cast<MessageBox*>(Root()->ShowMessageBox(
            "第一行说明文字\n第二行", c.style, [&] { ++confirmed; }, [&] { ++cancelled; }));
        ASSERT_NE(box, nullptr);
        t.Stepper().StepSeconds(0.3);
        EXPECT_EQ(Shown(box->CancelButton), c.cancelShown);
        EXPECT_EQ(MessageBox::Caption(box->ConfirmButton.Get())->text(), c.confirm);
        // The cancel caption is compared even for the OK style, where that button is hidden but
        // still exists.
        EXPECT_EQ(MessageBox::Caption(box->CancelButton.Get())->text(), c.cancel);
        t.Screenshot(c.shot);
        EXPECT_TRUE(t.Tap(PathOf(box->CloseButton->GetNode())));
        t.Stepper().StepSeconds(0.2);
        EXPECT_EQ(confirmed, 0);
        // The close button counts as cancelling, also in the OK style, which shows no cancel
        // button.
        EXPECT_EQ(cancelled, 1);
        EXPECT_TRUE(Root()->OpenViews().empty());
    }

    // An error box: no handlers, closed by a blank tap with nothing run.
    PopView* error = Root()->ShowErrorView("出错了");
    t.Stepper().StepSeconds(0.3);
    // The point {5, 5} is in a corner of the screen, away from the centred panel, so the tap lands
    // on the background.
    Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
    Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
    t.Step(1);
    EXPECT_TRUE(error->IsClosing());
}

// A retry box has one way out, its confirm button: a blank tap and Escape are both tried first and
// must leave it open, then the button must run the handler once and close the box.
TEST_F(ViewsTest, RetryBoxRetriesAndCannotBeDismissed) {
    auto retry = std::make_shared<CountingRetry>();
    auto* box = dynamic_cast<MessageBox*>(Root()->ShowRetryView(retry));
    ASSERT_NE(box, nullptr);
    t.Stepper().StepSeconds(0.3);
    EXPECT_EQ(box->MessageText->text(), "连接失败，请重试");
    EXPECT_EQ(MessageBox::Caption(box->ConfirmButton.Get())->text(), "重试");
    EXPECT_FALSE(Shown(box->CloseButton));
    EXPECT_FALSE(Shown(box->CancelButton));
    // Tap and Escape are sent one after the other before the check, so either of them closing the
    // box would fail it.
    Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
    Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
    t.Step(1);
    t.PressEscape();
    EXPECT_FALSE(box->IsClosing());
    t.Screenshot("ui_box_retry.png");
    EXPECT_TRUE(t.Tap(PathOf(box->ConfirmButton->GetNode())));
    EXPECT_EQ(retry->retries, 1);
    EXPECT_TRUE(box->IsClosing());
}

TEST_F(ViewsTest, ToastLetsTapsThroughAndClosesItselfOnRealTime) {
    AddTapTarget();
    // Held as a Ref because the toast destroys itself; a raw pointer could not be tested
    // afterwards.
    const Ref<ToastView> toast = Root()->Toast("已保存");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->GetNode().Parent(), &Root()->TopMostLayer->GetNode());
    t.Step(2);
    t.Screenshot("ui_toast.png");
    EXPECT_TRUE(t.Tap("UIRoot/Target"));  // under the toast's panel
    EXPECT_EQ(taps, 1);
    // The game's time scale does not hold it: it runs on real time.
    t.GetEngine().SetTimeScale(0);
    // Still short of the 1.5 seconds that the fade's delay and length add up to; the 0.3 seconds
    // further down go past it.
    t.Stepper().StepSeconds(1.3);
    EXPECT_TRUE(toast);
    t.Stepper().StepSeconds(0.3);
    EXPECT_FALSE(toast);
    t.GetEngine().SetTimeScale(1);
}

// Follows the two holds a connecting view takes on the root, one on background requests and one on
// Escape, through each way it can end: closed, closed before its first frame, and destroyed. After
// each ending both counters must be back where they began.
TEST_F(ViewsTest, ConnectingViewHoldsEscapeAndHeartbeatAndShowsTextLate) {
    auto* view = dynamic_cast<ConnectingPopView*>(Root()->ShowConnectingView(""));
    ASSERT_NE(view, nullptr);
    // An empty message gives the view's default text.
    EXPECT_EQ(view->MessageText->text(), "正在连接，请稍候...");
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 1);
    // A second request returns the open view and holds once more.
    EXPECT_EQ(Root()->ShowConnectingView("再来"), view);
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 2);
    t.Step(1);
    // Two requests still make one hold on Escape, since it is taken by the view on its first frame
    // and not by each request.
    EXPECT_EQ(Root()->preventEscape(), 1);
    const std::string content = PathOf(view->Content->GetNode());
    // The text waits 0.5 seconds: after 0.4 it must be hidden, after 0.6 visible.
    t.Stepper().StepSeconds(0.4);
    EXPECT_FALSE(t.IsVisible(content));
    t.Stepper().StepSeconds(0.2);
    EXPECT_TRUE(t.IsVisible(content));
    t.Screenshot("ui_connecting.png");
    // Neither a blank tap nor Escape closes it.
    Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
    Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
    t.Step(1);
    EXPECT_FALSE(view->IsClosing());
    view->Close();
    t.Step(1);
    EXPECT_EQ(Root()->preventEscape(), 0);
    // A single Close gives back both background holds, not just one of the two.
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 0);

    // Closed before its first frame: it never took Escape, so it gives nothing back, and its text
    // never showed.
    Root()->SuspendEscape();
    PopView* quick = Root()->ShowConnectingView("");
    quick->Close();
    t.Stepper().StepSeconds(0.6);
    // The 1 is the test's own hold from SuspendEscape. Had the view given back a hold it never
    // took, the count would have dropped to 0.
    EXPECT_EQ(Root()->preventEscape(), 1);
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 0);
    Root()->ResumeEscape();

    // Destroyed without closing: the holds go with it.
    PopView* dropped = Root()->ShowConnectingView("");
    t.Step(1);
    // Destroys the node directly, so Close is never called and the release has to come from the
    // view's destruction.
    t.GetEngine().Destroy(dropped->GetNode());
    t.Step(1);
    EXPECT_EQ(Root()->preventEscape(), 0);
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 0);

    // A switch for the whole class, set before the view is made; the panel must stay hidden even
    // 0.6 seconds on, past the usual delay.
    ConnectingPopView::HideContent = true;
    auto* hidden = dynamic_cast<ConnectingPopView*>(Root()->ShowConnectingView(""));
    t.Stepper().StepSeconds(0.6);
    EXPECT_FALSE(t.IsVisible(PathOf(hidden->Content->GetNode())));
    hidden->Close();
    t.Step(1);
}

TEST_F(ViewsTest, ToolTipsGoBesideTheirHostAndStayOnScreen) {
    AddToolTipTemplate();
    // A name without a template gives null, even with no host to stand beside.
    EXPECT_EQ(Root()->ShowToolTip("Missing", {}, ToolTipPosition::Top), nullptr);
    // Screen and canvas are both 640 x 1136: one canvas unit is one pixel. The host is 100 x 50,
    // the tooltip 200 x 100; the centre is (320, 568).
    struct Case {
        Vec2 host;
        ToolTipPosition position;
        Vec2 expected;
    };
    // The offset is half the host plus half the tooltip plus a gap of 10: 25 + 50 + 10 = 85 above
    // or below, 50 + 100 + 10 = 160 to the right. The last three would leave the screen. Top at
    // host y 540 gives 568 + 540 + 85 = 1193 and is held at 1086; Right at host x 280 gives 760
    // and is held at 540; the corner case gives (20, -77) and is held at (100, 50).
    const Case cases[] = {
        {{0, 0}, ToolTipPosition::None, {320, 568}},
        {{0, 0}, ToolTipPosition::Top, {320, 568 + 85}},
        {{0, 0}, ToolTipPosition::Right, {320 + 160, 568}},
        {{0, 0}, ToolTipPosition::Bottom, {320, 568 - 85}},
        // At the upper edge: pushed down until its upper edge touches the screen's.
        {{0, 540}, ToolTipPosition::Top, {320, 1136 - 50}},
        // At the right edge and at the lower left corner.
        {{280, 0}, ToolTipPosition::Right, {640 - 100, 568}},
        {{-300, -560}, ToolTipPosition::Bottom, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.host.x << "," << c.host.y << " side " << static_cast<int>(c.position));
        RectTransform& host = AddHost(c.host);
        ToolTip* tip = Root()->ShowToolTip("Plain", host, c.position);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->GetNode().Parent(), &Root()->PopLayer->GetNode());
        t.Stepper().StepSeconds(0.5);  // the punch is over
        const Vec2 at = t.ScreenCenter(tip->GetNode());
        EXPECT_NEAR(at.x, c.expected.x, 0.5);
        EXPECT_NEAR(at.y, c.expected.y, 0.5);
        if (c.position == ToolTipPosition::Top && c.host.y == 0) t.Screenshot("ui_tooltip.png");
        // Taken before Close, so that the check after the step can see the tooltip was really
        // destroyed.
        const Ref<ToolTip> ref(tip);
        tip->Close();
        // The host goes as well, leaving a clean canvas for the next case.
        t.GetEngine().Destroy(host.GetNode());
        t.Step(1);
        EXPECT_FALSE(ref);
    }
}

TEST_F(ViewsTest, AToolTipForAHostOutsideAnyCanvasGoesAtItsPoint) {
    AddToolTipTemplate();
    // No canvas gives a canvas size of 0: no scale factors, so no offset and no clamp.
    Node& host = t.GetEngine().CreateNode("LooseHost");
    RectTransform::Of(host).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0});
    // A world position with three different values, so that a mixed-up or dropped axis shows.
    host.SetPosition({1.5f, -2, 3});
    ToolTip* tip = Root()->ShowToolTip("Plain", RectTransform::Of(host), ToolTipPosition::Top);
    ASSERT_NE(tip, nullptr);
    t.Stepper().StepSeconds(0.5);  // placed again on its first frame; the punch is over
    const Vec3 at = tip->GetNode().Position();
    EXPECT_NEAR(at.x, 1.5f, 1e-3);
    EXPECT_NEAR(at.y, -2, 1e-3);
    EXPECT_NEAR(at.z, 3, 1e-3);
    tip->Close();
    t.Step(1);
}

TEST_F(ViewsTest, ToolTipHostShowsWhilePressedAndFocusLossCloses) {
    AddToolTipTemplate();
    RectTransform& host = AddHost({0, 0}, {160, 80});
    ToolTipHost& toolTipHost = host.GetNode().AddComponent<ToolTipHost>();
    // This is the template itself; the host copies it on a press and never shows it directly.
    toolTipHost.ToolTip = ResourceLoader::Load<ToolTip>("ToolTips/Plain");
    toolTipHost.ToolTipPosition = ToolTipPosition::Bottom;
    t.Step(1);

    const Vec2 centre = t.ScreenCenter(host.GetNode());
    Input::QueuePointer(InputEvent::Kind::PointerDown, centre);
    t.Step(2);
    // A copy of the reference, because the release empties the host's own. The copy turning false
    // proves that the tooltip was destroyed, not merely forgotten.
    const Ref<ToolTip> tip = toolTipHost.tip;
    ASSERT_TRUE(tip);
    // The host is 80 high here, so the offset is 40 + 50 + 10 = 100 and the centre lies at 468.
    EXPECT_NEAR(t.ScreenCenter(tip->GetNode()).y, 568 - (40 + 50 + 10), 0.5);
    Input::QueuePointer(InputEvent::Kind::PointerUp, centre);
    t.Step(1);
    EXPECT_FALSE(tip);
    EXPECT_FALSE(toolTipHost.tip);

    ToolTip* shown = Root()->ShowToolTip("Plain", host, ToolTipPosition::Top);
    const Ref<ToolTip> focusRef(shown);
    t.Step(1);
    // Losing focus closes a tooltip shown through the root as well, with no press or release
    // involved.
    t.Stepper().Focus(false);
    t.Step(1);
    EXPECT_FALSE(focusRef);
    t.Stepper().Focus(true);
}

}  // namespace

namespace {

TEST_F(ViewsTest, RulePictureShowsAtItsNativeSizeAndABadFileLeavesItEmpty) {
    Resources::Instance().AddTemplate("PopView/Rules", [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.5f);
        RulePopView& view = root.AddComponent<RulePopView>();
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {500, 700});
        view.Content = RectTransform::Of(panel);
        Node& picture = engine.CreateTemplate("Picture", &panel);
        view.Image = picture.AddComponent<Image>();
    });
    auto* rules = dynamic_cast<RulePopView*>(Root()->ShowView("Rules"));
    ASSERT_NE(rules, nullptr);
    t.Stepper().StepSeconds(0.3);
    // An empty path and a missing file are both tried before the check: neither may set a sprite.
    rules->LoadImage("");
    rules->LoadImage(std::string(GLIM_ARTGEN_DIR) + "/no-such-picture.png");
    EXPECT_EQ(rules->Image->sprite(), nullptr);
    // Any picture file will do: a shot of the screen.
    const std::string file = t.Screenshot("ui_rules_source.png");
    rules->LoadImage(file);
    ASSERT_NE(rules->Image->sprite(), nullptr);
    // The picture is a screenshot, so its native size is the screen's 640 x 1136, larger than the
    // 500 x 700 panel; it is not shrunk to fit.
    EXPECT_EQ(RectTransform::Of(rules->Image->GetNode()).Size(), (Vec2{640, 1136}));
}

// A close can be cancelled by a Closing handler, so the list may drop its scroll listeners only
// once the close really goes ahead. The test cancels one close, lets the next one pass, and fires
// the scroll event after each.
TEST_F(ViewsTest, AListViewStopsFollowingItsScrollWhenItCloses) {
    Resources::Instance().AddTemplate("PopView/Listing", [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.5f);
        ListPopView& view = root.AddComponent<ListPopView>();
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {500, 700});
        view.Content = RectTransform::Of(panel);
        Node& list = engine.CreateTemplate("List", &panel);
        view.ListView = list.AddComponent<VirtualizingVerticalScrollView>();
        list.AddComponent<ScrollRect>();
    });
    auto* view = dynamic_cast<ListPopView*>(Root()->ShowView("Listing"));
    ASSERT_NE(view, nullptr);
    t.Stepper().StepSeconds(0.3);
    ScrollRect* scroll = view->ListView->ScrollRect();
    ASSERT_NE(scroll, nullptr);
    int heard = 0;
    // The test's own listener stands in for the list's: closing must silence it too.
    scroll->onValueChanged.AddListener([&](Vec2) { ++heard; });
    view->Closing().Subscribe([](TEventArgs<bool>& e) { e.Data = true; });
    view->Close();  // cancelled: the list keeps listening
    scroll->onValueChanged.Invoke({0, 0});
    EXPECT_EQ(heard, 1);
    // The first handler is still subscribed and sets true again; this later one then sets false,
    // and the last value written decides.
    view->Closing().Subscribe([](TEventArgs<bool>& e) { e.Data = false; });
    view->Close();
    // No step has run since Close, so the scroll object is still there to be invoked.
    scroll->onValueChanged.Invoke({0, 0});
    EXPECT_EQ(heard, 1);
}

}  // namespace

namespace {

// While the curtain is up, a tap, Escape and CloseAll must not close it; it goes by itself when
// the navigation ends, and gives Escape back.
TEST_F(ViewsTest, TheCurtainSurvivesTapsEscapeAndCloseAll) {
    Nav().Navigate("/Nowhere");  // an unknown scene: the curtain still closes and opens
    LoadingView* curtain = Nav().GetLoadingView();
    ASSERT_NE(curtain, nullptr);
    t.Step(2);
    Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
    Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
    t.Step(1);
    t.PressEscape();
    Root()->CloseAll(true);
    t.Step(1);
    EXPECT_FALSE(curtain->IsClosing());
    // Also checks that it is the same curtain, not a new one put up in place of a closed one.
    EXPECT_EQ(Nav().GetLoadingView(), curtain);
    // Bounded at 300 steps, so a curtain that never opens fails the next check instead of hanging
    // the test.
    for (int i = 0; i < 300 && Nav().GetLoadingView(); ++i) t.Step(1);
    EXPECT_EQ(Nav().GetLoadingView(), nullptr);
    EXPECT_EQ(Root()->preventEscape(), 0);
}

}  // namespace
