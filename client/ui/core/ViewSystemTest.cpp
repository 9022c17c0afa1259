/*
 * Drives the UI root frame by frame through the fixture's engine and checks its action queue, pop
 * views, Escape routing, start-up and picture loading. Tests register a template under "PopView/",
 * open it by its short name with ShowView, then step the engine, because loading, animations and
 * destruction take effect only as frames pass. Expectations placed before and after a step
 * therefore pin down timing as well as outcome. Log lines, service calls and counters in
 * subscribed lambdas make visible what the views themselves don't show.
 */
#include "client/ui/core/ViewSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "client/ui/bridge/ClientServices.h"
#include "client/ui/core/TimeTest.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/EngineLog.h"
#include "client/ui/navigation/TopBanner.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Resources.h"
#include "platform/media/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

// A pop view template with a background and a panel; its settings come from the test.
void AddViewTemplate(const std::string& name, std::function<void(PopView&)> setup = {}) {
    // The builder is stored and runs later, when a view is made from the template, so it holds its
    // own copy of setup; a reference would dangle once this function returns.
    Resources::Instance().AddTemplate("PopView/" + name, [setup](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.5f);
        PopView& view = root.AddComponent<PopView>();
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {300, 200});
        // Content is what the open and close animations depend on: a view without it is shown and
        // closed at once, as the "Bare" case below relies on.
        view.Content = RectTransform::Of(panel);
        // Runs last so that a test can override what was set above. The check matters because
        // calling an empty std::function throws.
        if (setup) setup(view);
    });
}

using ViewSystemTest = UiRootTest;

// Reports its load as failed from inside OnLoad itself, so the root has to cope with an answer
// that arrives before OnLoad returns.
struct Failing : PopView {
    GLIM_COMPONENT(Failing)
public:
    void OnLoad(LoadCompleted done) override {
        done(false);
        done(true);  // a second report is ignored
    }
};

// Everything here is queued before a single step. The action queued by "a" goes behind those
// already waiting yet still runs in that same step, hence the order "a", "after the throw",
// "queued by a".
TEST_F(ViewSystemTest, QueueRunsInOrderSurvivesThrowsAndPauses) {
    std::vector<std::string> ran;
    UIDispatcher::Queue([&] {
        ran.push_back("a");
        UIDispatcher::Queue([&] { ran.push_back("queued by a"); });
    });
    // An exception must cost only its own action; if it escaped the queue's loop, the two entries
    // expected after it would be missing.
    UIDispatcher::Queue([] { throw std::runtime_error("boom"); });
    UIDispatcher::Queue([&] { ran.push_back("after the throw"); });
    t.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "after the throw", "queued by a"}));

    ran.clear();
    t.Stepper().Pause(true);
    EXPECT_TRUE(Root()->isPause());
    // The second argument decides what a pause does to a waiting action: true discards it, false
    // lets it run, so only the second one is found after resuming.
    UIDispatcher::Queue([&] { ran.push_back("dropped on pause"); }, true);
    UIDispatcher::Queue([&] { ran.push_back("kept on pause"); }, false);
    t.Step(1);
    // While paused the root lowers the target to one frame a second, and resuming has to bring
    // back 60.
    EXPECT_EQ(t.GetEngine().TargetFrameRate(), 1);
    t.Stepper().Pause(false);
    t.Step(1);
    EXPECT_EQ(t.GetEngine().TargetFrameRate(), 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept on pause"}));

    ran.clear();
    std::atomic<int> fromWorker{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) UIDispatcher::Queue([&] { ++fromWorker; });
    });
    // Joining first guarantees that all 100 actions are queued before the step, so one step has to
    // drain the lot. A lost update in the queue would show as a smaller count.
    worker.join();
    t.Step(1);
    EXPECT_EQ(fromWorker.load(), 100);
}

TEST_F(ViewSystemTest, ASecondRootRemovesItselfAndTheFirstKeepsItsState) {
    ViewSystem* first = Root();
    // The hold serves as a marker: had the second root replaced or reset the first, the count read
    // below would no longer be 1.
    first->SuspendEscape();
    Node& again = t.GetEngine().CreateNode("UIRoot2");
    again.AddComponent<ViewSystem>();
    t.Step(2);
    EXPECT_EQ(Root(), first);
    EXPECT_EQ(t.Find("UIRoot2"), nullptr);
    EXPECT_EQ(first->preventEscape(), 1);
    first->ResumeEscape();
}

TEST_F(ViewSystemTest, SameViewNameOpensOnceAndGroupsReactivateAfterTheCloseAnimation) {
    // ViewName is what makes a view unique: asking again returns the open instance. "GroupView"
    // sets only a Group, so it can be open twice.
    AddViewTemplate("SingleView", [](PopView& v) { v.ViewName = "Single"; });
    AddViewTemplate("GroupView", [](PopView& v) { v.Group = "G"; });
    PopView* a = Root()->ShowView("SingleView");
    ASSERT_NE(a, nullptr);
    t.Step(1);
    EXPECT_EQ(Root()->ShowView("SingleView"), a);
    EXPECT_EQ(Root()->OpenViews().size(), 1u);
    EXPECT_EQ(Root()->ShowView("NoSuchView"), nullptr);

    PopView* older = Root()->ShowView("GroupView");
    t.Step(1);
    PopView* newer = Root()->ShowView("GroupView");
    t.Step(1);
    // Within a group only the newest member stays active; the older one is hidden but remains
    // open.
    EXPECT_FALSE(older->GetNode().ActiveSelf());
    EXPECT_TRUE(newer->GetNode().ActiveSelf());
    EXPECT_FALSE(newer->get_IsEnabled());  // still growing in
    t.Stepper().StepSeconds(0.3);
    EXPECT_TRUE(newer->get_IsEnabled());

    newer->Close();
    EXPECT_EQ(Root()->preventEscape(), 1);  // the close animation holds Escape
    // One frame into the close animation the older view must still be hidden. It returns only when
    // the animation has ended, 0.2 seconds on, and the Escape hold drops from 1 to 0 with it.
    t.Step(1);
    EXPECT_FALSE(older->GetNode().ActiveSelf());
    t.Stepper().StepSeconds(0.2);
    EXPECT_TRUE(older->GetNode().ActiveSelf());
    EXPECT_EQ(Root()->preventEscape(), 0);
    EXPECT_EQ(Root()->FindGroup("G")->PopViews.size(), 1u);
}

TEST_F(ViewSystemTest, CancelledCloseFailedLoadAndViewsWithoutContent) {
    AddViewTemplate("Plain");
    PopView* view = Root()->ShowView("Plain");
    t.Stepper().StepSeconds(0.3);
    int closed = 0;
    view->Closed().Subscribe([&] { ++closed; });
    // Setting Data to true in Closing vetoes the close. The time stepped afterwards shows that no
    // delayed close is pending: the view is still listed and enabled.
    view->Closing().Subscribe([](TEventArgs<bool>& e) { e.Data = true; });
    view->Close();
    t.Stepper().StepSeconds(0.3);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Root()->FindPopView(""), view);
    EXPECT_TRUE(view->get_IsEnabled());

    // OnLoad reporting false: destroyed unseen, loaded, no events.
    Resources::Instance().AddTemplate("PopView/Failing", [](Engine&, Node& root) { root.AddComponent<Failing>(); });
    PopView* failing = Root()->ShowView("Failing");
    // ShowView hands out a pointer even though the load fails, and the view is destroyed during
    // the steps below. A Ref turns false at that point, where the raw pointer would dangle.
    const Ref<PopView> ref(failing);
    int showed = 0;
    failing->Showed().Subscribe([&] { ++showed; });
    t.Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(showed, 0);

    // No Content: shown and closed at once.
    Resources::Instance().AddTemplate("PopView/Bare", [](Engine&, Node& root) {
        ViewTemplates::Background(root, 0.3f);
        root.AddComponent<PopView>();
    });
    PopView* bare = Root()->ShowView("Bare");
    int bareShowed = 0;
    // Subscribing after ShowView is early enough, because Showed is raised during the next step
    // and not inside the call.
    bare->Showed().Subscribe([&] { ++bareShowed; });
    t.Step(1);
    EXPECT_EQ(bareShowed, 1);
    EXPECT_TRUE(bare->get_IsEnabled());
    const Ref<PopView> bareRef(bare);
    bare->Close();
    // Closed is set within the call itself, while the object lives on until the next step; the Ref
    // taken beforehand proves both halves.
    EXPECT_TRUE(bare->isClosed());
    t.Step(1);
    EXPECT_FALSE(bareRef);
}

TEST_F(ViewSystemTest, BackgroundTapClosesAChildTapDoesNot) {
    AddViewTemplate("Tapped");
    PopView* view = Root()->ShowView("Tapped");
    t.Stepper().StepSeconds(0.3);
    const std::string path = "UIRoot/PopLayer/" + view->GetNode().Name();
    EXPECT_TRUE(t.Tap(path + "/Content"));
    EXPECT_FALSE(view->isClosed());
    EXPECT_EQ(Root()->OpenViews().size(), 1u);
    // The corner of the screen is the bare background.
    Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
    // Press and release at the same point, handled in one step, make a tap. One step also suffices
    // for the list to be empty, since a closing view leaves OpenViews without waiting for its
    // animation.
    Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
    t.Step(1);
    EXPECT_TRUE(Root()->OpenViews().empty());
}

// Answers with flags the test sets and counts calls to Back, which shows whether Escape got as far
// as the banner.
struct StandInBanner : Component, TopBanner {
    GLIM_COMPONENT(StandInBanner)
public:
    bool shown = true, back = false;
    int backs = 0;
    bool IsShown() const override { return shown; }
    bool ShowsBack() const override { return back; }
    void Back() override { ++backs; }
};

TEST_F(ViewSystemTest, EscapeGoesFromTheTopViewDownThenToTheScene) {
    AddViewTemplate("Lower");
    AddViewTemplate("Declines", [](PopView& v) { v.CloseByTouchBlank = false; });
    AddViewTemplate("Blocks", [](PopView& v) {
        v.CloseByTouchBlank = false;
        v.BlockEscape = true;
    });
    Node& bannerNode = t.GetEngine().CreateNode("Banner", &Root()->GetNode());
    StandInBanner& banner = bannerNode.AddComponent<StandInBanner>();
    Root()->TopBanner = banner;
    int quits = 0;
    UIHooks::Instance().BeforeQuit = [&] { ++quits; };

    // Opening order is stacking order: "Declines" lies above "Lower". It neither closes on Escape
    // nor blocks it, so the key passes down and closes "Lower".
    const Ref<PopView> lower = Root()->ShowView("Lower");
    const Ref<PopView> top = Root()->ShowView("Declines");
    t.Stepper().StepSeconds(0.3);
    t.PressEscape();
    EXPECT_FALSE(top->isClosed());
    t.Stepper().StepSeconds(0.2);
    EXPECT_FALSE(lower);  // closed and gone

    const Ref<PopView> blocker = Root()->ShowView("Blocks");
    t.Stepper().StepSeconds(0.3);
    // The banner could take Escape from here on, so a count of zero proves that the open views are
    // asked first.
    banner.back = true;
    t.PressEscape();
    EXPECT_EQ(banner.backs, 0);  // swallowed by the blocking view
    Root()->CloseAll(false);
    t.Stepper().StepSeconds(0.2);
    EXPECT_FALSE(blocker);
    EXPECT_FALSE(top);

    // With no views left the banner decides: if it shows its back button, Escape presses it; if it
    // is shown without one, the exit question opens; if it is hidden, nothing happens.
    t.PressEscape();
    EXPECT_EQ(banner.backs, 1);
    banner.back = false;
    t.PressEscape();
    std::vector<PopView*> open = Root()->OpenViews();
    ASSERT_EQ(open.size(), 1u);
    auto* box = dynamic_cast<MessageBox*>(open[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MessageText->text(), "是否退出游戏？");
    EXPECT_EQ(MessageBox::Caption(box->ConfirmButton.Get())->text(), "是");
    // A view is not enabled while it grows in, so the animation has to finish before the button is
    // tapped.
    t.Stepper().StepSeconds(0.3);
    t.Screenshot("ui_exit_question.png");
    EXPECT_TRUE(t.Tap("UIRoot/PopLayer/" + box->GetNode().Name() + "/Content/ConfirmButton"));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(t.GetEngine().QuitRequested());

    t.Stepper().StepSeconds(0.3);
    banner.shown = false;
    t.PressEscape();
    EXPECT_TRUE(Root()->OpenViews().empty());
    // A banner that is gone counts as hidden.
    t.GetEngine().Destroy(bannerNode);
    t.Step(1);
    t.PressEscape();
    EXPECT_TRUE(Root()->OpenViews().empty());
}

TEST_F(ViewSystemTest, DestroyedViewsLeaveTheRegistryAndReleaseTheirHolds) {
    AddViewTemplate("Member", [](PopView& v) { v.Group = "M"; });
    PopView* older = Root()->ShowView("Member");
    t.Step(1);
    PopView* newer = Root()->ShowView("Member");
    t.Stepper().StepSeconds(0.3);
    // Destroyed without CloseView: it leaves the list and its group, the older one comes back.
    t.GetEngine().Destroy(newer->GetNode());
    t.Step(1);
    EXPECT_EQ(Root()->OpenViews(), std::vector<PopView*>{older});
    EXPECT_TRUE(older->GetNode().ActiveSelf());

    // Destroyed during its close animation: Escape is released all the same.
    older->Close();
    // Close takes this hold and the end of the animation would give it back. The node is destroyed
    // before that, so destruction must release it, or Escape would stay held with no view left.
    EXPECT_EQ(Root()->preventEscape(), 1);
    t.GetEngine().Destroy(older->GetNode());
    t.Step(2);
    EXPECT_EQ(Root()->preventEscape(), 0);
    EXPECT_TRUE(Root()->FindGroup("M")->PopViews.empty());
}

}  // namespace

namespace {

TEST_F(ViewSystemTest, StartUpStartsAnalyticsWithTheChannelName) {
    // The process id in the name keeps test runs in parallel from writing to the same file.
    const std::string file = std::string(GLIM_ARTGEN_DIR) + "/../analytics-" + std::to_string(::getpid()) + ".jsonl";
    Analytics analytics(file);
    ClientServices::Instance().Analytics = &analytics;
    // Has to be set before the root is made again, because start-up is where the key is picked up.
    setenv("GLIM_ANALYTICS_KEY", "0123456789abcdef01234567", 1);
    // A root made afresh runs its start-up.
    t.GetEngine().Destroy(Root()->GetNode());
    t.Step(1);
    t.GetEngine().LoadScene("Launch");
    t.Step(2);
    ASSERT_NE(Root(), nullptr);
    EXPECT_TRUE(analytics.started());
    bool logged = false;
    // Channel name and key must appear in the same call; finding them in two separate calls would
    // not count.
    for (const ServiceCall& c : t.ServiceCalls())
        if (c.service == "analytics" && c.detail.find("Android Official") != std::string::npos &&
            c.detail.find("0123456789abcdef01234567") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
    // The services hold a pointer to the local analytics object, so they are reset before it goes
    // out of scope.
    ClientServices::Instance().Reset();
    unsetenv("GLIM_ANALYTICS_KEY");
    std::remove(file.c_str());
}

}  // namespace

namespace {

TEST_F(ViewSystemTest, TimeTestLogsTheIntervalAndScalesTime) {
    std::vector<std::string> lines;
    EngineLog::MessageEvent::Scoped listen(EngineLog::MessageReceived(),
                                           [&](LogType, const std::string& text, const std::string&) {
                                               lines.push_back(text);
                                           });
    TimeTest& timing = Root()->GetNode().AddComponent<TimeTest>();
    timing.LogBegin();
    t.Stepper().StepSeconds(0.5);
    timing.LogEnd();
    // LogBegin writes one line and LogEnd two, the end time and the interval.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Start: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("End: ", 0), 0u);
    // The tolerance of 0.02 is a little more than one frame at 60 a second (about 0.0167), so a
    // step that ends a frame early or late still passes.
    EXPECT_NEAR(std::stod(lines[2].substr(std::string("Interval: ").size())), 0.5, 0.02);
    timing.ChangeScale(0.5f);
    EXPECT_FLOAT_EQ(t.GetEngine().TimeScale(), 0.5f);
    timing.ChangeScale(1);
}

TEST_F(ViewSystemTest, PicturesThatAreBrokenOrMissingGiveNone) {
    const std::string broken = std::string(GLIM_ARTGEN_DIR) + "/../broken-" + std::to_string(::getpid()) + ".png";
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // A correct PNG signature followed by junk: a check of the first bytes alone would accept it,
    // so the failure has to come from decoding.
    std::fputs("\x89PNG\r\n\x1a\nnot really", f);
    std::fclose(f);
    EXPECT_EQ(ResourceLoader::LoadImage(broken, true), nullptr);
    EXPECT_EQ(ResourceLoader::LoadImage(broken + ".none", false), nullptr);
    const std::string shot = t.Screenshot("ui_loader_source.png");
    SpritePtr picture = ResourceLoader::LoadImage(shot, true);
    ASSERT_NE(picture, nullptr);
    // Comparing pointers, not pixels, shows that the second load returned the same sprite.
    EXPECT_EQ(ResourceLoader::LoadImage(shot, true), picture);  // cached
    std::remove(broken.c_str());
}

TEST_F(ViewSystemTest, PicturesOverTheSizeCapGiveNoneWithALogLine) {
    struct Case {
        int width, height;
        bool loads;
    };
    // The cap is inclusive and applies to each side separately: 4096 loads, 4097 fails as width or
    // as height. Keeping the other side at 1 makes the pictures tiny, so only the side length can
    // be the cause.
    for (const Case& c : {Case{4096, 1, true}, Case{4097, 1, false}, Case{1, 4097, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const std::string file = std::string(GLIM_ARTGEN_DIR) + "/../wide-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        ASSERT_TRUE(PictureCodec::SavePng(Texture("wide", c.width, c.height), file));
        std::vector<std::string> lines;
        // Listening starts after the picture is saved, so the lines collected come from loading
        // alone.
        EngineLog::MessageEvent::Scoped listen(EngineLog::MessageReceived(),
                                               [&](LogType, const std::string& text, const std::string&) {
                                                   lines.push_back(text);
                                               });
        SpritePtr picture = ResourceLoader::LoadImage(file, true);
        // Removed before the checks, since a failing ASSERT returns from the test at once and
        // would leave the file behind.
        std::remove(file.c_str());
        if (c.loads) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->GetRect().width, c.width);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_EQ(picture, nullptr);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("beyond the cap of 4096"), std::string::npos) << lines[0];
    }
}

}  // namespace
