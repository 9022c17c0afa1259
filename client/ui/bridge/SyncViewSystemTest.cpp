/*
 * Drives a SyncViewSystem against a live UI root: calls come from a worker thread or the test
 * thread, then frames are stepped and the root's open views, counters and navigation are
 * inspected. A show call returns its handle at once, while the view appears only when the root
 * runs a frame, so a view can be examined only after a step. The fixture builds and registers a
 * bridge for each test and removes it before the root goes. The last cases cover timers, routines
 * and a root that has been destroyed.
 */
#include "client/ui/bridge/SyncViewSystem.h"

#include <gtest/gtest.h>

#include <thread>

#include "client/ui/bridge/ClientServices.h"
#include "client/ui/bridge/SyncPointOnClosed.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/ConnectingPopView.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/ReplyDispatcher.h"
#include "model/account/ProviderManage.h"
#include "platform/ui/Input.h"

using namespace Platform;
using UiTesting::UiRootTest;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {

struct CountingRetry : Model::IRetryHandler {
    int retries = 0;
    void Retry() override { ++retries; }
};

class SyncViewSystemTest : public UiRootTest {
protected:
    std::unique_ptr<SyncViewSystem> bridge;

    void SetUp() override {
        UiRootTest::SetUp();
        ClientServices::Instance().Urls = &t.Urls();
        bridge = std::make_unique<SyncViewSystem>(t.GetEngine());
        bridge->Register();
    }
    void TearDown() override {
        // The bridge goes first, while the engine it was built on still exists; the services are
        // cleared next because Urls points into the fixture.
        bridge.reset();
        ClientServices::Instance().Reset();
        UiRootTest::TearDown();
    }

    // Runs `f` on a worker thread and waits for it.
    template <class F>
    auto FromWorker(F f) {
        // The result is default-constructed and then assigned, so f must return a value; callers
        // with nothing to report return 0.
        decltype(f()) out;
        std::thread worker([&] { out = f(); });
        // No frame runs during this wait, so f must not block on one. The join also keeps the
        // captured references valid.
        worker.join();
        return out;
    }
    // Returns null when no message box is open; with several open, the first in the root's list
    // wins.
    MessageBox* OpenBox() {
        for (PopView* v : Root()->OpenViews())
            if (auto* box = dynamic_cast<MessageBox*>(v)) return box;
        return nullptr;
    }
    // Walks up to the topmost node, prefixing each name, to give the full path that Tap takes,
    // such as UIRoot/Menu for a child of the root.
    std::string PathOf(const Node& node) {
        std::string path = node.Name();
        for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
};

TEST_F(SyncViewSystemTest, RegistersAndRoutesRepliesWhileItLives) {
    EXPECT_EQ(Model::ProviderManage::SharedInstance()->ViewSystem(), bridge.get());
    EXPECT_TRUE(DataEngine::ReplyDispatcher::IsAttached());
    EXPECT_TRUE(bridge->SupportCoroutine());
    // Destroying the bridge undoes both registrations; the reset in TearDown then acts on an empty
    // pointer.
    bridge.reset();
    EXPECT_EQ(Model::ProviderManage::SharedInstance()->ViewSystem(), nullptr);
    EXPECT_FALSE(DataEngine::ReplyDispatcher::IsAttached());
}

TEST_F(SyncViewSystemTest, ConnectingViewsFromAWorkerShowInTheNextFrameUnlessClosedFirst) {
    // Shown and closed before the next frame: nothing ever appears or holds anything.
    FromWorker([&] {
        auto handle = bridge->ShowConnectingView();
        handle->Close();
        return 0;
    });
    t.Step(2);
    EXPECT_TRUE(Root()->OpenViews().empty());
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 0);

    auto handle = FromWorker([&] { return bridge->ShowConnectingView(); });
    // The worker already has its handle, yet the view waits for a frame.
    EXPECT_TRUE(Root()->OpenViews().empty());
    t.Step(1);
    ASSERT_EQ(Root()->OpenViews().size(), 1u);
    auto* view = dynamic_cast<ConnectingPopView*>(Root()->OpenViews()[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 1);
    // Relabelling is for message boxes only.
    FromWorker([&] {
        handle->SetConfirmText("不变");
        return 0;
    });
    t.Step(1);
    // The connecting view ignores the new caption and keeps its own text.
    EXPECT_EQ(view->MessageText->text(), "正在连接，请稍候...");
    FromWorker([&] {
        handle->Close();
        return 0;
    });
    t.Step(2);
    EXPECT_TRUE(Root()->OpenViews().empty());
    // Closing gives back the hold taken when the view appeared, so the count returns from 1 to 0.
    EXPECT_EQ(Root()->suspendBackgroundRequest(), 0);
    EXPECT_EQ(Root()->preventEscape(), 0);
}

TEST_F(SyncViewSystemTest, RetryBoxOneButtonNoBlankTap) {
    auto retry = std::make_shared<CountingRetry>();
    auto handle = FromWorker([&] { return bridge->ShowMsgView(Model::MessageBoxType::mbtRetry, "网络异常", "", retry); });
    t.Stepper().StepSeconds(0.3);
    MessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBox::Caption(box->ConfirmButton.Get())->text(), "重试");
    EXPECT_FALSE(box->CancelButton->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(box->CloseButton->GetNode().ActiveInHierarchy());
    // A press and release near the screen corner acts as a tap on blank space, which must leave a
    // retry box open.
    Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
    Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
    t.Step(1);
    EXPECT_FALSE(box->IsClosing());
    EXPECT_TRUE(t.Tap(PathOf(box->ConfirmButton->GetNode())));
    EXPECT_EQ(retry->retries, 1);
    EXPECT_TRUE(box->IsClosing());

    // An OkCancel box relabelled from a worker.
    auto second = FromWorker([&] {
        // All three calls finish before a frame runs, so the labels have to survive until the box
        // is built.
        auto h = bridge->ShowMsgView(Model::MessageBoxType::mbtOkCancel, "确定购买？", "", nullptr);
        h->SetConfirmText("购买");
        h->SetCancelText("算了");
        return h;
    });
    // This wait also lets the first box finish closing; OpenBox takes the first match, so a
    // lingering one would give the wrong captions.
    t.Stepper().StepSeconds(0.3);
    box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBox::Caption(box->ConfirmButton.Get())->text(), "购买");
    EXPECT_EQ(MessageBox::Caption(box->CancelButton.Get())->text(), "算了");
    second->Close();
    t.Stepper().StepSeconds(0.3);
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(SyncViewSystemTest, BoxPathsOpenOnlyAllowedAddressesOrNavigate) {
    struct Case {
        std::string path;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/notice", true},
        {"http://example.com", true},
        {"itms-apps://itunes.example.com/app/1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared per case, so the list compared below holds only what this tap opened.
        t.Urls().opened.clear();
        bridge->ShowMsgView(Model::MessageBoxType::mbtSure, "前往", c.path, nullptr);
        t.Stepper().StepSeconds(0.3);
        MessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(t.Tap(PathOf(box->ConfirmButton->GetNode())));
        EXPECT_EQ(t.Urls().opened, c.opened ? std::vector<std::string>{c.path} : std::vector<std::string>{});
        // An address, opened or refused, must not be taken for a navigation path.
        EXPECT_EQ(Nav().TargetUri(), "");
        EXPECT_EQ(Nav().GetLoadingView(), nullptr);
        t.Stepper().StepSeconds(0.3);
        EXPECT_EQ(OpenBox(), nullptr);
    }
    t.Urls().opened.clear();
    // A path with a leading slash navigates instead: /Main/Altar splits into the scene Main and
    // the remainder /Altar.
    bridge->ShowMsgView(Model::MessageBoxType::mbtSure, "前往祭坛", "/Main/Altar", nullptr);
    t.Stepper().StepSeconds(0.3);
    EXPECT_TRUE(t.Tap(PathOf(OpenBox()->ConfirmButton->GetNode())));
    EXPECT_TRUE(t.Urls().opened.empty());
    EXPECT_EQ(Nav().TargetUri(), "/Altar");  // the rest, for the scene "Main" once it is up
    EXPECT_NE(Nav().GetLoadingView(), nullptr);
}

TEST_F(SyncViewSystemTest, TimersAndRoutinesRunOnTheRoot) {
    int fired = 0;
    std::any seen;
    // A zero delay still waits for the next frame and fires once; the state comes back as a
    // std::any holding the same string.
    bridge->RegisterTimer(0, std::string("state"), [&](const std::any& s) {
        ++fired;
        seen = s;
    });
    EXPECT_EQ(fired, 0);
    t.Step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(std::any_cast<std::string>(seen), "state");
    t.Step(2);
    EXPECT_EQ(fired, 1);

    int steps = 0;
    // Returning true asks for another step. The limit of 100 is far above the few frames stepped
    // here, so it is StopCoroutine that ends the routine.
    auto routine = bridge->StartCoroutine([&] { return ++steps < 100; });
    ASSERT_NE(routine, nullptr);
    t.Step(3);
    const int after = steps;
    // Only a lower bound, so the test does not depend on which frame runs the first step.
    EXPECT_GE(after, 2);
    bridge->StopCoroutine(routine);
    t.Step(3);
    EXPECT_EQ(steps, after);
}

TEST_F(SyncViewSystemTest, WithoutARootNothingShowsOrRuns) {
    t.GetEngine().Destroy(Root()->GetNode());
    // The step lets the destruction take effect before Root() is read.
    t.Step(1);
    ASSERT_EQ(Root(), nullptr);
    EXPECT_FALSE(bridge->SupportCoroutine());
    EXPECT_EQ(bridge->StartCoroutine([] { return true; }), nullptr);
    int fired = 0;
    bridge->RegisterTimer(0, {}, [&](const std::any&) { ++fired; });
    // Even without a root the call returns a usable handle, so a caller can close it without a
    // null check.
    auto handle = bridge->ShowConnectingView();
    handle->Close();
    t.Step(2);
    EXPECT_EQ(fired, 0);
}

}  // namespace
