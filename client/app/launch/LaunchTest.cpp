// The launch scene against the loopback servers, each case a new device (its own data manager on a
// fresh data folder): the guest's first start, the notice and the questions of later starts, the
// account switch, Start before a login, the game-server login with its bar and its failures.
#include "client/app/launch/Launch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/app/login/LoginPopView.h"
#include "client/app/login/NoticePopView.h"
#include "client/app/login/ServerItem.h"
#include "client/app/login/ServerListPopView.h"
#include "client/app/main/Main.h"
#include "client/app/testing/NewDeviceTest.h"
#include "client/app/startup/DataManagerLoader.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/bars/ProgressBar.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/ConnectingPopView.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/RoadTestFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "model/account/ProviderManage.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Resources.h"
#include "platform/net/testing/LoopbackProcess.h"
#include "platform/ui/Input.h"
#include "platform/ui/testing/ScreenTest.h"

namespace {

namespace fs = std::filesystem;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using DataEngine::Testing::Fetch;

// The bar's animation targets, in order.
class RecordingBar : public ProgressBar {
    // Stands in for the launch's bar and still animates like it: the override notes the requested
    // target and then runs the base animation. What is recorded is each request, not the values
    // the bar passes through on the way.
    GLIM_COMPONENT(RecordingBar)

public:
    std::vector<float> targets;
    Platform::Tween AnimateValueTo(float value, float duration) override {
        targets.push_back(value);
        return ProgressBar::AnimateValueTo(value, duration);
    }
};

// Walks up the parents and puts each name in front, so a node OK under Box under Root gives
// "Root/Box/OK". Siblings that share a name get the same path, so a path cannot tell them apart.
std::string PathOf(const Platform::Node& node) {
    std::string path = node.Name();
    for (const Platform::Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

// Each case a new device (NewDeviceTest) with the launch scene as the client's root scene.
class LaunchTest : public AppTesting::NewDeviceTest {
protected:
    // The loader's state and the banner flag are static and outlive a case's engine. A first start
    // leaves IgnoreLevelup true, so without the reset the next case would begin with it.
    void TearDown() override {
        NewDeviceTest::TearDown();
        DataManagerLoader::Reset();
        TopBannerView::IgnoreLevelup = false;
    }

    // The client started on this device: a new engine whose root scene is the launch scene. The
    // data manager (and so the device's custom values) stays.
    void Start() {
        // What the loader keeps from an earlier start is dropped before the new engine's launch
        // scene can use it.
        DataManagerLoader::Reset();
        StartEngine([](Platform::Engine& engine) { Launch::Register(engine); }, Launch::SceneName);
    }
    // Null when no scene is active or the active one is of another class, as after the way into
    // "Main". Tests that dereference it directly rely on the launch scene being the active one at
    // that point.
    Launch* Scene() const { return dynamic_cast<Launch*>(NavigationManager::Instance().ActiveScene()); }
    // False also while another scene or none is active, so it can be polled through a start
    // without a null check.
    bool LoggedIn() const { return Scene() && Scene()->LoginInfo(); }

    // The launch as a failure leaves it: open to another try, not in "Main".
    void ExpectUnlockedWithoutNavigating() {
        // Settling first gives a late navigation time to show itself; checks made right after the
        // unlock could miss it.
        Settle();
        EXPECT_FALSE(MainActive());
        EXPECT_TRUE(Scene()->ServerPanel->GetNode().ActiveSelf());
        EXPECT_FALSE(Scene()->LoadingPanel->GetNode().ActiveSelf());
        EXPECT_TRUE(Scene()->StartGameButton->GetNode().ActiveSelf());
        EXPECT_FALSE(ConnectingPopView::HideContent);
    }
    // Presses the open box's confirm or cancel button by a real tap at its path. The assertions
    // return from this helper only: after a failed one the failure is recorded, but the calling
    // test goes on.
    void Answer(bool yes) {
        // Its buttons take taps once the show animation is over.
        t->Stepper().StepSeconds(0.5);
        MessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        Platform::Button* button = yes ? box->ConfirmButton.Get() : box->CancelButton.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(t->Tap(PathOf(button->GetNode())));
        // Gives the box time to go and lets whatever the answer opens appear, so callers can look
        // for the next view at once.
        t->Stepper().StepSeconds(0.5);
    }
    // Finds the first open view of the asked type, or null. A view that is already closing does
    // not count, although it can still be in the list.
    template <class View>
    View* Open() const {
        for (PopView* v : ViewSystem::Current()->OpenViews())
            if (auto* view = dynamic_cast<View*>(v); view && !view->IsClosing()) return view;
        return nullptr;
    }
    // A null part gives false, so ASSERT_TRUE(Tap(...)) reports a missing button instead of
    // crashing on it.
    bool Tap(const Platform::Component* part) { return part && t->Tap(PathOf(part->GetNode())); }
    static std::string Caption(Platform::Button* button) {
        const Platform::Text* caption = MessageBox::Caption(button);
        return caption ? caption->text() : "";
    }
    // Reads with the same trailing true that ILaunchScene::RememberAccount writes with, so both
    // mean the global value.
    std::string Gcid() const { return data->GetCusomValue<std::string>(ILaunchScene::CachedGcidKey, true); }

    // A first start on this device, logged in as a new guest.
    void FirstStart() {
        // This is a first start only while the device holds no cached account id. Loops that reuse
        // one device therefore blank CachedGcidKey before they call it again.
        Start();
        ASSERT_TRUE(PumpUntil([&] { return LoggedIn(); }));
        Settle();
        // The scene-change curtain is gone.
        t->Stepper().StepSeconds(1);
    }
    // The scene's bar replaced by one that records its targets.
    RecordingBar& RecordBar() {
        Launch* scene = Scene();
        Platform::Node& node = scene->LoginProgressBar->GetNode();
        RecordingBar& bar = node.AddComponent<RecordingBar>();
        bar.Track = scene->LoginProgressBar->Track;
        scene->LoginProgressBar = bar;
        return bar;
    }
    // Goes by the active scene's node name; false while no scene is active.
    bool MainActive() const {
        GameScene* s = NavigationManager::Instance().ActiveScene();
        return s && s->GetNode().Name() == Main::SceneName;
    }
};

TEST_F(LaunchTest, FirstStartLogsInANewGuestWithoutNoticeOrQuestion) {
    // A notice the account centre would show: the first start shows none.
    Post("login", R"({"notify":"维护公告"})");
    FirstStart();
    Launch* scene = Scene();
    EXPECT_FALSE(Gcid().empty());
    EXPECT_TRUE(data->GetCusomValue<bool>(ILaunchScene::AnonymousPlayerKey, true));
    // The id kept on the device must be the one in the reply, because a later start logs in with
    // the kept id.
    EXPECT_EQ(Gcid(), scene->LoginInfo()->gameUser()->gcid());
    EXPECT_TRUE(TopBannerView::IgnoreLevelup);
    EXPECT_TRUE(scene->BindPhoneButton->GetNode().ActiveInHierarchy());
    EXPECT_EQ(Caption(scene->BindPhoneButton.Get()), "升级账号");
    EXPECT_EQ(Caption(scene->SwitchButton.Get()), "切换账号");
    ASSERT_NE(scene->SelectedServer(), nullptr);
    // The label also carries the server's number, as in "1区 晨曦", so the name is only searched for
    // within it.
    EXPECT_NE(scene->DefaultServerName->text().find(scene->SelectedServer()->serverName()), std::string::npos);
    EXPECT_FALSE(scene->StartPanel->GetNode().ActiveSelf());
    EXPECT_EQ(Open<NoticePopView>(), nullptr);
    EXPECT_EQ(OpenBox(), nullptr);
    t->Screenshot("launch.png");
}

TEST_F(LaunchTest, LaterGuestStartShowsTheNoticeThenAsksToUpgrade) {
    // Leaves a guest id in the device's data. The Start further down builds a new engine over the
    // same data, which makes it a later start of the same guest.
    FirstStart();
    const std::string guest = Gcid();
    Post("login", R"({"notify":"今晚维护","showServer":1})");
    Start();
    ASSERT_TRUE(PumpUntil([&] { return Open<NoticePopView>() != nullptr; }));
    // The same guest again: the cached id was used and no second guest was made.
    EXPECT_EQ(Scene()->LoginInfo()->gameUser()->gcid(), guest);
    EXPECT_TRUE(Scene()->StartPanel->GetNode().ActiveSelf());
    ASSERT_NE(t->FindText("今晚维护"), nullptr);
    // The question waits for the notice to close.
    Settle();
    // After settling, a question shown alongside the notice would already be here.
    EXPECT_EQ(OpenBox(), nullptr);
    Open<NoticePopView>()->Close();
    ASSERT_TRUE(PumpUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_NE(BoxText().find("游客账号"), std::string::npos);
    Answer(true);
    LoginPopView* login = Open<LoginPopView>();
    ASSERT_NE(login, nullptr);
    // A guest upgrades by registering, while a registered account is sent to BindMode, as the next
    // test checks.
    EXPECT_EQ(login->Mode(), LoginPopView::RegisterMode);
}

// The button follows the phone alone in these cases: shown when it is empty, hidden when it is
// set. The second case shows that being a VIP is not enough for the question once a phone is
// bound.
TEST_F(LaunchTest, ARegisteredVipIsAskedToBindOnlyWithoutAPhone) {
    struct Case {
        const char* name;
        const char* setting;
        bool asked, bindShown;
    };
    for (const Case c : {Case{"phoneless VIP", R"({"isVip":true,"phone":""})", true, true},
                         Case{"VIP with a phone", R"({"isVip":true,"phone":"13800000000"})", false, false},
                         Case{"player with a phone", R"({"isVip":false,"phone":"13800000000"})", false, false}}) {
        SCOPED_TRACE(c.name);
        // Logs in as a guest first so that a cached id exists; turning the guest flag off
        // afterwards makes the next Start treat that same id as a registered account.
        FirstStart();
        // The device's account is a registered one now.
        data->SetCustomValue(ILaunchScene::AnonymousPlayerKey, Model::JsonData(false), true);
        // Clear comes before the new setting; the other way round it would wipe the setting just
        // posted.
        Post("clear", "");
        Post("login", c.setting);
        Start();
        ASSERT_TRUE(PumpUntil([&] { return LoggedIn(); }));
        Settle();
        EXPECT_EQ(Scene()->BindPhoneButton->GetNode().ActiveSelf(), c.bindShown);
        if (c.bindShown) {
            EXPECT_EQ(Caption(Scene()->BindPhoneButton.Get()), "绑定手机");
        }
        // Fatal on a mismatch, because Answer needs a box to press. The box's text is printed to
        // tell which unexpected question came up.
        ASSERT_EQ(OpenBox() != nullptr, c.asked) << BoxText();
        if (c.asked) {
            EXPECT_NE(BoxText().find("VIP"), std::string::npos);
            Answer(true);
            ASSERT_NE(Open<LoginPopView>(), nullptr);
            EXPECT_EQ(Open<LoginPopView>()->Mode(), LoginPopView::BindMode);
        }
        // With the cached id blank, the next round's FirstStart makes a new guest instead of
        // logging this account in again.
        data->SetCustomValue(ILaunchScene::CachedGcidKey, {}, true);
    }
}

TEST_F(LaunchTest, SwitchingFromAGuestAsksFirst) {
    FirstStart();
    const std::string guest = Gcid();
    ASSERT_TRUE(Tap(Scene()->SwitchButton.Get()));
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_NE(BoxText().find("切换账号"), std::string::npos);
    // Declining must leave everything as it was: no login page and the same cached id.
    Answer(false);
    EXPECT_EQ(Open<LoginPopView>(), nullptr);
    EXPECT_EQ(Gcid(), guest);

    ASSERT_TRUE(Tap(Scene()->SwitchButton.Get()));
    Answer(true);
    ASSERT_NE(Open<LoginPopView>(), nullptr);
    // In CloseMode the login page's quick button closes the view instead of starting quick play,
    // so the player can back out and keep the account.
    EXPECT_EQ(Open<LoginPopView>()->Mode(), LoginPopView::CloseMode);
}

TEST_F(LaunchTest, StartBeforeAnyLoginReplyOpensTheLoginPage) {
    // With the account login made to fail, the scene gets no reply and has neither an account nor
    // a server to start with.
    Post("fault", "Account/login=error:0");
    Start();
    PumpUntil([&] { return OpenBox() != nullptr; });
    ASSERT_TRUE(PumpUntil([&] { return OpenBox() != nullptr; }));
    Answer(true);
    EXPECT_FALSE(LoggedIn());
    // Start is disabled without a server: the scene's own operation is what a tap would reach.
    Scene()->StartGame();
    t->Stepper().StepSeconds(0.5);
    ASSERT_NE(Open<LoginPopView>(), nullptr);
    EXPECT_EQ(Open<LoginPopView>()->Mode(), LoginPopView::CloseMode);
    // The start ended at the login page, so it must not go on holding the launch's lock.
    EXPECT_FALSE(Scene()->Locked());
}

TEST_F(LaunchTest, ServerChoiceFallsBackToTheFirstAndWithoutServersDisablesStart) {
    struct Case {
        const char* name;
        const char* setting;
        const char* label;  // part of the label; empty: none
        bool startable;
    };
    // The label joins serverIndex and serverName: index 2 and "暮光" give "2区 暮光". In the second
    // case 9 matches no tid in the list (1 and 2), so the first entry is taken and the label is
    // "1区 晨曦". With null servers there is nothing to choose and Start is off.
    for (const Case c :
         {Case{"recommended", R"({"recommendServerId":2,"servers":[{"tid":1,"serverIndex":1,"serverName":"晨曦"},{"tid":2,"serverIndex":2,"serverName":"暮光"}]})",
               "2区 暮光", true},
          Case{"no recommended id", R"({"recommendServerId":9,"servers":[{"tid":1,"serverIndex":1,"serverName":"晨曦"},{"tid":2,"serverIndex":2,"serverName":"暮光"}]})",
               "1区 晨曦", true},
          Case{"no servers", R"({"servers":null})", "", false}}) {
        SCOPED_TRACE(c.name);
        Post("clear", "");
        Post("login", c.setting);
        // Each round needs a first start of its own, so the id cached by the round before is
        // blanked.
        data->SetCustomValue(ILaunchScene::CachedGcidKey, {}, true);
        FirstStart();
        // Compares the whole label, so the empty string of the last case demands an empty text.
        EXPECT_EQ(Scene()->DefaultServerName->text(), c.label);
        const auto* start = Scene()->StartGameButton->GetNode().GetComponent<Platform::Button>();
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->interactable, c.startable);
    }
}

TEST_F(LaunchTest, TheServerLabelOpensTheListAndATappedServerBecomesTheChoice) {
    Post("login", R"({"recommendServerId":1,"servers":[{"tid":1,"serverIndex":1,"serverName":"晨曦"},{"tid":2,"serverIndex":2,"serverName":"暮光","userCount":150}]})");
    FirstStart();
    EXPECT_EQ(Scene()->DefaultServerName->text(), "1区 晨曦");
    // The label itself is only text; the button that opens the list sits on its parent node.
    ASSERT_TRUE(Tap(Scene()->DefaultServerName->GetNode().Parent()->GetComponent<Platform::Button>()));
    t->Stepper().StepSeconds(0.5);
    ServerListPopView* list = Open<ServerListPopView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 2);
    t->Screenshot("launch-servers.png");
    ServerItem* dusk = nullptr;
    // The recommended row is also a ServerItem, so it is left out by identity to make sure that an
    // ordinary row of the list is tapped.
    for (ServerItem* row : t->FindAll<ServerItem>())
        if (row->Server() && row->Server()->tid() == 2 && row != list->RecommendRow()) dusk = row;
    ASSERT_NE(dusk, nullptr);
    // The rows share one name: tapped at the row's own place, not by its path.
    const Platform::Vec2 at = Platform::ScreenTest::ScreenCenter(dusk->GetNode());
    // Checks that the row is what a pointer would hit at that point, so a covered or scrolled-away
    // row fails here and not as a puzzling missing choice later.
    ASSERT_TRUE(t->HitTest(dusk->GetNode(), at));
    // Press and release at one point are queued together and handled by the single step below as
    // one tap.
    Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerDown, at);
    Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerUp, at);
    t->Step(1);
    t->Stepper().StepSeconds(0.5);
    EXPECT_EQ(Scene()->DefaultServerName->text(), "2区 暮光");
    ASSERT_NE(Scene()->SelectedServer(), nullptr);
    EXPECT_EQ(Scene()->SelectedServer()->tid(), 2);

    // Closed without a choice, the selection stays.
    ASSERT_TRUE(Tap(Scene()->DefaultServerName->GetNode().Parent()->GetComponent<Platform::Button>()));
    t->Stepper().StepSeconds(0.5);
    ASSERT_NE(Open<ServerListPopView>(), nullptr);
    Open<ServerListPopView>()->Close();
    t->Stepper().StepSeconds(0.5);
    // Still server 2 from the tap above: closing the list neither clears the choice nor goes back
    // to the recommended server 1.
    EXPECT_EQ(Scene()->SelectedServer()->tid(), 2);
}

TEST_F(LaunchTest, StartFillsTheBarAndOpensMain) {
    FirstStart();
    RecordingBar& bar = RecordBar();
    ASSERT_TRUE(Tap(Scene()->StartGameButton.Get()));
    // Nothing is pumped between the tap and these checks: the lock and the change of panels are
    // expected without waiting for the game login to get anywhere.
    EXPECT_TRUE(Scene()->Locked());
    EXPECT_FALSE(Scene()->ServerPanel->GetNode().ActiveSelf());
    EXPECT_TRUE(Scene()->LoadingPanel->GetNode().ActiveSelf());
    EXPECT_FALSE(Scene()->StartGameButton->GetNode().ActiveSelf());
    // Three targets mean that 0, 0.05 and 0.30 have been requested, so the screenshot catches the
    // bar partly filled.
    ASSERT_TRUE(PumpUntil([&] { return bar.targets.size() >= 3; }));
    t->Stepper().StepSeconds(0.2);
    t->Screenshot("launch-loading.png");
    ASSERT_TRUE(PumpUntil([&] { return MainActive(); }));
    t->Stepper().StepSeconds(0.5);
    t->Screenshot("launch-main.png");
    // The banner lies across the top of the screen, the root having got its size after it.
    {
        const TopBannerView* banner = TopBannerView::Current();
        ASSERT_NE(banner, nullptr);
        const auto corners = Platform::RectTransform::Of(banner->GetNode()).GetWorldCorners();
        // With the origin at the screen's centre, the top edge lies half the height above it,
        // converted to world units. A height of 1000 with 100 units to a world unit would give 5.
        const float top = static_cast<float>(Platform::Screen::height()) / 2 / Platform::Canvas::UnitsPerWorldUnit;
        EXPECT_NEAR(corners[1].y, top, 1e-3) << "the banner's top edge, in world units";
    }
    // The full sequence when there is no design update: the bar goes from 0.40 straight to 0.80.
    const std::vector<float> expected{0, 0.05f, 0.30f, 0.40f, 0.80f, 0.95f, 1};
    // The size check is fatal because the loop indexes both lists; a missing step must not turn
    // into a read past the end.
    ASSERT_EQ(bar.targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(bar.targets[i], expected[i], 1e-4) << i;
    // The first start had set the flag; a launch that reaches "Main" turns level-up banners back
    // on.
    EXPECT_FALSE(TopBannerView::IgnoreLevelup);
}

TEST_F(LaunchTest, ADesignUpdateAddsItsStepsToTheBar) {
    FirstStart();
    // Posted after the first start, so it is the game login that meets the update and not the
    // start before it.
    Post("design", "2");
    RecordingBar& bar = RecordBar();
    Scene()->StartGame();
    ASSERT_TRUE(PumpUntil([&] { return MainActive(); }));
    // Ten targets instead of seven: 0.50, 0.55 and 0.60 come in between 0.40 and 0.80, and the
    // others keep their places.
    const std::vector<float> expected{0, 0.05f, 0.30f, 0.40f, 0.50f, 0.55f, 0.60f, 0.80f, 0.95f, 1};
    ASSERT_EQ(bar.targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(bar.targets[i], expected[i], 1e-4) << i;
}

TEST_F(LaunchTest, AFailedGameLoginUnlocksWithoutNavigating) {
    // The two faults hit different requests, so the launch has to recover from a failure at more
    // than one place.
    for (const char* fault : {"Account/login_user_server=state:406", "GameData/get_data_version=norecord"}) {
        SCOPED_TRACE(fault);
        // The fault of the round before must be gone by the time FirstStart logs in again. This
        // round's fault is posted only after that, so it meets the game login alone.
        Post("clear", "");
        data->SetCustomValue(ILaunchScene::CachedGcidKey, {}, true);
        FirstStart();
        Post("fault", fault);
        Scene()->StartGame();
        ASSERT_TRUE(Scene()->Locked());
        // The road's box (for the failure it shows) is confirmed as a player would.
        ASSERT_TRUE(PumpUntil([&] { return !Scene()->Locked() || OpenBox() != nullptr; }));
        // The wait above ends at a box or at an unlock, whichever comes first, so there may be no
        // box to answer.
        if (OpenBox()) Answer(true);
        ASSERT_TRUE(PumpUntil([&] { return !Scene()->Locked(); }));
        ExpectUnlockedWithoutNavigating();
        // The launch never reached "Main", so the flag stays as the first start set it, unlike
        // after a successful start.
        EXPECT_TRUE(TopBannerView::IgnoreLevelup);
    }
}

TEST_F(LaunchTest, ARetryBoxThatGoesWithoutRetryingUnlocksWithoutNavigating) {
    // Two ways for the box to go without a retry. In the first no button is pressed at all, so a
    // launch that waited only for a button's callback would stay locked.
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "closed by its other button");
        Post("clear", "");
        data->SetCustomValue(ILaunchScene::CachedGcidKey, {}, true);
        FirstStart();
        Post("fault", "Account/login_user_server=error:2");
        Scene()->StartGame();
        ASSERT_TRUE(PumpUntil([&] { return OpenBox() != nullptr; }));
        Settle();
        // The box waits for the player: still locked.
        ASSERT_TRUE(Scene()->Locked());
        MessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        if (destroyed) {
            // Takes the box away with its node, without either button's click being raised.
            t->GetEngine().Destroy(box->GetNode());
        } else {
            ASSERT_NE(box->CancelButton.Get(), nullptr);
            // Raises the click event directly, so no pointer is involved and the show animation
            // need not be over.
            box->CancelButton->onClick.Invoke();
        }
        ASSERT_TRUE(PumpUntil([&] { return !Scene()->Locked(); }));
        ExpectUnlockedWithoutNavigating();
    }
}

TEST_F(LaunchTest, ARetryBoxConfirmedLogsInAgainAndOpensMain) {
    FirstStart();
    // One failure: the retry succeeds.
    Post("fault", "Account/login_user_server=error:2@1");
    Scene()->StartGame();
    ASSERT_TRUE(PumpUntil([&] { return OpenBox() != nullptr; }));
    Answer(true);
    // The condition below runs at every pump and remembers an unlock, so even a short one during
    // the retry is caught if a pump sees it. Once "Main" is active Scene() is null, and the end of
    // the launch does not count as an unlock.
    bool unlocked = false;
    ASSERT_TRUE(PumpUntil([&] {
        unlocked = unlocked || (Scene() && !Scene()->Locked());
        return MainActive();
    }));
    EXPECT_FALSE(unlocked);
}

TEST_F(LaunchTest, EscapeAsksBeforeQuitting) {
    FirstStart();
    t->PressEscape();
    t->Step(2);
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_NE(BoxText().find("退出"), std::string::npos);
    Answer(false);
    // Declining must leave no quit request behind in the engine.
    EXPECT_FALSE(t->GetEngine().QuitRequested());
}

}  // namespace

TEST_F(LaunchTest, AfterALogInAgainReplyTheNextLaunchAsksForALoginAndANewRunUsesTheCachedId) {
    FirstStart();
    const std::string guest = Gcid();
    Scene()->StartGame();
    ASSERT_TRUE(PumpUntil([&] { return MainActive(); }));
    // The account's validity has three states: true after a good login, false once a reply has
    // asked for a new login, and empty while nothing is known.
    ASSERT_EQ(Model::ProviderManage::SharedInstance()->IsAccountValid(), std::optional<bool>(true));

    Post("fault", "Account/get_user_detail=state:400");
    ASSERT_TRUE(UIHooks::Instance().RefreshUserDetail);
    UIHooks::Instance().RefreshUserDetail();
    // An empty optional does not equal false, so only an explicit false ends this wait.
    ASSERT_TRUE(PumpUntil([&] { return Model::ProviderManage::SharedInstance()->IsAccountValid() == false; }));
    // The curtain of the way into Main has gone.
    ASSERT_TRUE(PumpUntil([&] { return !NavigationManager::Instance().GetLoadingView(); }));

    // Goes back to the launch within the same run, so the refused account is still remembered;
    // Start would build a new engine instead.
    NavigationManager::Instance().Navigate(std::string("/") + Launch::SceneName);
    ASSERT_TRUE(PumpUntil([&] { return Scene() && Open<LoginPopView>() != nullptr; }));
    EXPECT_EQ(Open<LoginPopView>()->Mode(), LoginPopView::CloseMode);
    // The cached id was not used for a login here: the scene holds no reply while the login page
    // is open.
    EXPECT_FALSE(Scene()->LoginInfo());

    // A new run knows nothing of the old one's reply: it logs the cached account in again.
    Post("clear", "");
    // The shared instance is not rebuilt by Start, so the false from the refused refresh has to be
    // emptied by hand to stand for a new run.
    Model::ProviderManage::SharedInstance()->IsAccountValid(std::nullopt);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return LoggedIn(); }));
    EXPECT_EQ(Scene()->LoginInfo()->gameUser()->gcid(), guest);
    EXPECT_EQ(Gcid(), guest);
}

TEST_F(LaunchTest, EveryViewAndSceneTheShellOpensIsRegistered) {
    Start();
    Platform::Resources& resources = Platform::Resources::Instance();
    for (const char* path : {"PopView/LoginPopView", "PopView/ServerListPopView", "PopView/NoticePopView",
                             "PopView/LevelUpPopView", "PopView/VIPLevelUpPopView"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(resources.Contains(path));
        // "PopView/" is eight characters long, so substr(8) leaves the bare view name, such as
        // "LoginPopView", that ShowView takes.
        ASSERT_NE(ViewSystem::Current()->ShowView(std::string(path).substr(8)), nullptr);
    }
    for (const char* scene : {Launch::SceneName, Main::SceneName}) {
        SCOPED_TRACE(scene);
        // Additive loading puts each scene beside the running launch scene instead of replacing
        // it, so one engine serves both checks.
        EXPECT_TRUE(t->GetEngine().LoadScene(scene, Platform::LoadSceneMode::Additive));
    }
}
