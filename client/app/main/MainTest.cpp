// The town against the loopback servers, each case a new guest on a new device who logs in through
// the launch and enters "Main": the fragment table, one building view at a time, the locks and
// their message, the guide's return after a view closes, the countdown tooltips and the level-up
// pop-up.
#include "client/app/main/Main.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/guide/GuideManager.h"
#include "client/app/guide/GuideMask.h"
#include "client/app/launch/Launch.h"
#include "client/app/main/BreadToolTip.h"
#include "client/app/main/DailyButton.h"
#include "client/app/main/EnergyToolTip.h"
#include "client/app/main/FunctionLocker.h"
#include "client/app/main/LevelUpPopView.h"
#include "client/app/standins/Alchemist.h"
#include "client/app/standins/Store.h"
#include "client/app/story/StoryManager.h"
#include "client/app/testing/NewDeviceTest.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "dataengine/TimerManager.h"
#include "model/core/Log.h"
#include "model/account/UserDetail.h"

namespace {

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using Model::FunctionType;

std::string PathOf(const Platform::Node& node) {
    std::string path = node.Name();
    for (const Platform::Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

// A function-path row of the design tables (its id is the function type).
std::string Row(FunctionType function, int reqLv, const char* name, int isShow = 1) {
    return Model::Format(R"({"reqLv":{0},"funcName":"{1}","funcPath":"/Main/{1}","vip":0,"isShow":{2},)"
                         R"("imgUrl":"","isDelete":0,"modType":0,"tid":{3}})",
                         reqLv, name, isShow, static_cast<int>(function));
}

class MainTest : public AppTesting::NewDeviceTest {
protected:
    void TearDown() override {
        NewDeviceTest::TearDown();
        DataManagerLoader::Reset();
        GuideManager::DisposeInstance();
        StoryManager::Reset();
        TopBannerView::IgnoreLevelup = false;
    }

    // A new guest logged in through the launch, the guide at `guideStep`, in the town. The design
    // opens every building at level 1 but the arena (15) and the altar (10, the fixture's row);
    // the vacant shop's row asks level 12, and the shops are open while the player has them.
    void EnterTown(int guideStep = -1, const std::string& moreTables = "") {
        std::string rows;
        for (const auto& [function, name] :
             {std::pair{FunctionType::ftEmail, "Mail"}, {FunctionType::ftBag, "Bag"}, {FunctionType::ftAlchemist, "Alchemist"},
              {FunctionType::ftTreasure, "Treasure"}, {FunctionType::ftTownTask, "TownHall"},
              {FunctionType::ftExpedition, "Expedition"}, {FunctionType::ftNormalShop, "Store"},
              {FunctionType::ftPvpShop, "ArenaStore"}, {FunctionType::ftExpeditionShop, "ExpeditionStore"}})
            rows += Row(function, 1, name) + ",";
        rows += Row(FunctionType::ftVacantShop, 12, "VanityStore", 0);
        Post("design", R"({"version":3,"tables":{"FunctionPaths":[)" + rows + "]" + moreTables + "}}");
        DataManagerLoader::Reset();
        // The town is built after the launch has let the previous account's guide go: the step
        // is set on the guide read for this account, as its stored setting would give it.
        StartEngine(
            [guideStep](Platform::Engine& engine) {
                Launch::Register(engine);
                engine.AddScene(Main::SceneName, [guideStep](Platform::Engine& e) {
                    GuideManager::Guide().CurrentStep(guideStep);
                    Main::BuildScene(e);
                });
            },
            Launch::SceneName);
        ASSERT_TRUE(PumpUntil([&] { return LaunchScene() && LaunchScene()->LoginInfo(); }));
        Settle();
        LaunchScene()->StartGame();
        ASSERT_TRUE(PumpUntil([&] { return Town() != nullptr; }));
        // The scene-change curtain is gone.
        t->Stepper().StepSeconds(1);
    }
    static Launch* LaunchScene() { return dynamic_cast<Launch*>(NavigationManager::Instance().ActiveScene()); }
    static Main* Town() { return dynamic_cast<Main*>(NavigationManager::Instance().ActiveScene()); }
    Model::UserDetail& Player() { return *data->AccInfo()->UserInfo(); }

    static PopView* Held() {
        PopView* view = Town()->functionView.Get();
        return view && !view->IsClosing() ? view : nullptr;
    }
    void CloseAll() {
        ViewSystem::Current()->CloseAll(false);
        for (PopView* v : ViewSystem::Current()->OpenViews()) v->Close();
        t->Stepper().StepSeconds(0.5);
    }
    // A tap on a building, the town scrolled to it first.
    bool TapBuilding(const std::string& name) {
        Platform::Node* building = t->Find("Main/MainScrollView/Town/" + name);
        if (!building) return false;
        const Platform::Vec3 p = building->LocalPosition();
        LayoutExtentions::ScrollToCenter(*Town()->MainScrollView->GetNode().GetComponent<Platform::ScrollRect>(),
                                         {p.x, p.y}, false);
        t->Step(1);
        return t->Tap(PathOf(*building));
    }
};

TEST_F(MainTest, EachFragmentOpensItsViewIgnoringCaseAndTheAlchemistGetsTheRest) {
    EnterTown();
    EXPECT_TRUE(t->IsVisible("Main/MainScrollView/Town/Boat"));
    t->Screenshot("main_town.png");

    struct Case {
        const char* uri;
        const char* view;
        Model::ShopType shop;
    };
    constexpr auto none = Model::ShopType::stNone;
    // Every building but the bag plays the building sound.
    struct Sounds : ISoundSeam {
        std::vector<std::string> played;
        void ChangeBGM(const std::string&, float) override {}
        void PlaySound(const std::string& name) override { played.push_back(name); }
        void PlaySound(const std::shared_ptr<Platform::AudioClip>&, float) override {}
    } sounds;
    ISoundSeam* const sound = ViewSystem::Current()->Sound();
    ViewSystem::Current()->Sound(&sounds);
    const Case cases[] = {
        {"/Main/Bag", "BAGPopView", none},
        {"/Main/mail", "MAIL", none},
        {"/Main/TREASURE", "PUB", none},
        {"/Main/TownHall", "TownHallPopView", none},
        {"/Main/Expedition", "ExpeditionPopView", none},
        {"/Main/Store", "STORE", Model::ShopType::stNormal},
        {"/Main/arenastore", "STORE", Model::ShopType::stPvp},
        {"/Main/ExpeditionStore", "STORE", Model::ShopType::stExpedition},
        {"/Main/Alchemist/Enchant/3/4", "ALCHEMIST", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        NavigationManager::Instance().Navigate(c.uri);
        t->Stepper().StepSeconds(0.5);
        ASSERT_NE(Held(), nullptr);
        EXPECT_EQ(Held()->ViewName, c.view);
        // Only one building view at a time: the one before has closed.
        EXPECT_EQ(ViewSystem::Current()->OpenViews().size(), 1u);
        EXPECT_EQ(sounds.played, std::vector<std::string>(std::string(c.view) == "BAGPopView" ? 0 : 1, "SD_BUTTON"));
        sounds.played.clear();
        if (auto* store = dynamic_cast<Store*>(Held())) {
            EXPECT_EQ(store->shopType(), c.shop);
        }
    }
    ViewSystem::Current()->Sound(sound);
    auto* alchemist = dynamic_cast<Alchemist*>(Held());
    ASSERT_NE(alchemist, nullptr);
    EXPECT_EQ(alchemist->navigated(), "/Enchant/3/4");
    // The alchemist is owned by the town, which hides while it shows.
    EXPECT_FALSE(Town()->MainScrollView->GetNode().ActiveSelf());
    alchemist->Close();
    t->Stepper().StepSeconds(0.5);
    EXPECT_TRUE(Town()->MainScrollView->GetNode().ActiveSelf());

    // A fragment of no building opens nothing.
    NavigationManager::Instance().Navigate("/Main/Nowhere");
    t->Stepper().StepSeconds(0.5);
    EXPECT_TRUE(ViewSystem::Current()->OpenViews().empty());
}

TEST_F(MainTest, TheBagAndMailButtonsCoverNoBuildingsNameOrLockWhereverTheTownIsScrolled) {
    EnterTown();
    struct Box {
        float left, bottom, right, top;
    };
    const auto boxOf = [](Platform::Node& node) {
        const auto c = Platform::RectTransform::Of(node).GetWorldCorners();
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const auto overlap = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    // Wherever in the scene the buttons hang.
    const std::function<Platform::Node*(Platform::Node&, std::string_view)> named =
        [&named](Platform::Node& under, std::string_view name) -> Platform::Node* {
        for (size_t i = 0; i < under.ChildCount(); ++i) {
            Platform::Node& child = under.Child(i);
            if (child.Name() == name) return &child;
            if (Platform::Node* found = named(child, name)) return found;
        }
        return nullptr;
    };
    Platform::ScrollRect& scroll = *Town()->MainScrollView->GetNode().GetComponent<Platform::ScrollRect>();
    const Box screen = boxOf(Town()->MainScrollView->GetNode());
    Platform::Node* town = t->Find("Main/MainScrollView/Town");
    ASSERT_NE(town, nullptr);
    for (const float at : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(at);
        scroll.horizontalNormalizedPosition(at);
        t->Step(1);
        for (const char* button : {"BagButton", "MailButton"}) {
            SCOPED_TRACE(button);
            Platform::Node* node = named(Town()->GetNode(), button);
            ASSERT_NE(node, nullptr);
            const Box b = boxOf(*node);
            EXPECT_TRUE(b.left >= screen.left && b.right <= screen.right && b.bottom >= screen.bottom &&
                        b.top <= screen.top);
            for (size_t i = 0; i < town->ChildCount(); ++i) {
                Platform::Node& building = town->Child(i);
                for (const char* part : {"Plate", "Locker"}) {
                    if (Platform::Node* p = building.Find(part)) {
                        EXPECT_FALSE(overlap(b, boxOf(*p))) << building.Name() << "/" << part;
                    }
                }
            }
        }
    }
}

TEST_F(MainTest, ABuildingTappedClosesTheOpenViewAlsoWhenItIsLocked) {
    EnterTown();
    ASSERT_TRUE(TapBuilding("TownHall"));
    t->Stepper().StepSeconds(0.5);
    ASSERT_NE(Held(), nullptr);
    PopView* hall = Held();
    EXPECT_EQ(hall->ViewName, "TownHallPopView");

    // The building view hides the town: the pub is reached by its handler, as its button would.
    Town()->ShowTreasure();
    t->Stepper().StepSeconds(0.5);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ViewName, "PUB");
    EXPECT_EQ(ViewSystem::Current()->OpenViews().size(), 1u);

    // The arena opens at 15: the pub closes, and the message names the level.
    Town()->ShowArena();
    t->Stepper().StepSeconds(0.5);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(BoxText(), "15级才开放哦~");
    EXPECT_TRUE(Town()->MainScrollView->GetNode().ActiveSelf());
    t->Screenshot("main_lock_message.png");
    CloseAll();

    // Its lock badge shows on the building; the open ones show none.
    EXPECT_TRUE(t->Find("Main/MainScrollView/Town/Arena/Locker")->ActiveSelf());
    EXPECT_FALSE(t->Find("Main/MainScrollView/Town/Pub/Locker")->ActiveSelf());
    // Reaching the level opens it: the lock follows the player's level, a frame later.
    TopBannerView::IgnoreLevelup = true;
    Player().userLevel(15);
    EXPECT_TRUE(t->Find("Main/MainScrollView/Town/Arena/Locker")->ActiveSelf());
    t->Step(2);
    EXPECT_FALSE(t->Find("Main/MainScrollView/Town/Arena/Locker")->ActiveSelf());
    // A function without a row stays closed, its message naming level 0.
    EXPECT_FALSE(Town()->IsFunctionOpen(FunctionType::ftGameActivity));
    t->Stepper().StepSeconds(0.5);
    EXPECT_EQ(BoxText(), "0级才开放哦~");
    CloseAll();

    // The town's other end: the altar, open at the level reached.
    ASSERT_TRUE(TapBuilding("Altar"));
    t->Stepper().StepSeconds(0.5);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ViewName, "ALTAR");
    Held()->Close();
    t->Stepper().StepSeconds(0.5);
    t->Screenshot("main_town_altar.png");
}

TEST_F(MainTest, TheVanityStoreOpensOnlyWhileThePlayerHasIt) {
    EnterTown();
    struct Case {
        int isVacantShop;
        bool opens;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.isVacantShop);
        Player().isVacantShop(c.isVacantShop);
        t->Step(2);
        NavigationManager::Instance().Navigate("/Main/VanityStore");
        t->Stepper().StepSeconds(0.5);
        if (c.opens) {
            auto* store = dynamic_cast<Store*>(Held());
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->shopType(), Model::ShopType::stVacant);
            EXPECT_EQ(OpenBox(), nullptr);
        } else {
            EXPECT_EQ(Held(), nullptr);
            EXPECT_EQ(BoxText(), "12级才开放哦~");
        }
        CloseAll();
        // The building itself shows only while the shop is there, once the town is active again.
        Town()->OnActive(true);
        t->Step(2);
        EXPECT_EQ(Town()->VanityStore->GetNode().ActiveSelf(), c.opens);
    }
}

// Activation at step 1, with a game-start story of the tables (trigger 2) or none: step 1 is
// confirmed either way (the guide does not wait at it for ever), and the boat is highlighted once
// the story, if any, has closed.
class MainStepOneTest : public MainTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MainStepOneTest, GoesOnToTheBoat) {
    const bool withStory = GetParam();
    EnterTown(1, withStory ? R"(,"TaskStorys":[{"storyId":60001,"storyType":2,"storyIndex":1,"cardId":0,)"
                             R"("storyLines":"Welcome.","levelId":0,"subLevelId":0,"isDelete":0,"modType":0,"tid":60001}])"
                           : "");
    EXPECT_EQ(GuideManager::Guide().CurrentStep(), 2);
    if (withStory) {
        ASSERT_EQ(GuideMask::Current(), nullptr);
        std::vector<PopView*> open = ViewSystem::Current()->OpenViews();
        ASSERT_EQ(open.size(), 1u);
        open.front()->Close();
    }
    ASSERT_TRUE(PumpUntil([&] { return GuideMask::Current() != nullptr; }, 120));
    EXPECT_EQ(GuideMask::Current()->SourceVisual(), &Town()->Boat->GetNode());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutStory, MainStepOneTest, ::testing::Bool());

TEST_F(MainTest, StepEightSlidesTheMenuOutAndTheDailyQuestsConfirmIt) {
    EnterTown(8);
    ASSERT_TRUE(Town()->MainMenu->isOn());
    ASSERT_TRUE(PumpUntil([&] { return GuideMask::Current() != nullptr; }, 120));
    EXPECT_EQ(GuideMask::Current()->SourceVisual(), &Town()->DailyButton->GetNode());
    t->Stepper().StepSeconds(0.5);
    Platform::RectTransform& menu = *Town()->MainMenu->GetNode().Parent()->Find("Menu")->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(menu.anchoredPosition().x, 380);
    CloseAll();

    Town()->DailyButton->GetNode().GetComponent<DailyButton>()->Open();
    t->Stepper().StepSeconds(0.5);
    PopView* daily = ViewSystem::Current()->FindPopView("DailyQuest");
    ASSERT_NE(daily, nullptr);
    daily->Close();
    t->Stepper().StepSeconds(0.5);
    EXPECT_EQ(GuideManager::Guide().CurrentStep(), -1);

    // Switched off, the menu slides back.
    Town()->MainMenu->isOn(false);
    t->Stepper().StepSeconds(0.5);
    EXPECT_EQ(menu.anchoredPosition().x, -260);
}

TEST_F(MainTest, TheSlideOutMenuOpensTheDailyQuestsAndTheAccount) {
    EnterTown();
    Town()->MainMenu->isOn(true);
    t->Stepper().StepSeconds(0.5);
    t->Screenshot("main_menu.png");
    for (const auto& [button, view] : {std::pair{"DailyButton", "DailyQuest"}, {"AccountButton", "MyAccountView"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(t->Tap(std::string("Main/BottomBar/Menu/") + button));
        t->Stepper().StepSeconds(0.5);
        PopView* open = ViewSystem::Current()->FindPopView(view);
        ASSERT_NE(open, nullptr);
        open->Close();
        t->Stepper().StepSeconds(0.5);
    }
    // A disabled toggle switches off.
    Town()->MainMenu->GetNode().SetActive(false);
    EXPECT_FALSE(Town()->MainMenu->isOn());
}

TEST_F(MainTest, AViewClosedDuringTheGuideHighlightsTheStepsBuildingAgainAHundredthOfASecondLater) {
    EnterTown(4);
    // Activation at step 4 highlights the pub.
    ASSERT_TRUE(PumpUntil([&] { return GuideMask::Current() != nullptr; }, 120));
    EXPECT_EQ(GuideMask::Current()->SourceVisual(), &Town()->Pub->GetNode());
    GuideMask::Current()->Close();
    t->Stepper().StepSeconds(0.5);
    ASSERT_EQ(GuideMask::Current(), nullptr);

    Town()->ShowTreasure();
    t->Stepper().StepSeconds(0.5);
    ASSERT_NE(Held(), nullptr);
    Held()->Close();
    // The close animation, then the 0.01 s.
    ASSERT_TRUE(PumpUntil([&] { return Town()->MainScrollView->GetNode().ActiveSelf(); }, 120));
    EXPECT_EQ(GuideMask::Current(), nullptr);
    t->Stepper().StepSeconds(0.02);
    t->Step(1);
    ASSERT_NE(GuideMask::Current(), nullptr);
    EXPECT_EQ(GuideMask::Current()->SourceVisual(), &Town()->Pub->GetNode());
}

TEST_F(MainTest, TheCountdownTooltipsShowTheTimeToTheNextPoint) {
    EnterTown();
    Model::UserDetail& player = Player();
    player.energy(0);
    player.bread(0);
    ASSERT_GT(player.maxEnergy(), 0);
    ASSERT_GT(player.maxBread(), 0);
    // A manager on the stepper's clock, each countdown started so that 75 min 3 s are left of
    // periods of 80 min.
    data->GameConfig()->EngrgyTime(80);
    data->GameConfig()->BreadTime(80);
    DataEngine::TimerManager timers(&t->Stepper().GetClock());
    const int64_t now = t->Stepper().GetClock().WallMs();
    timers.ResetLocalTick(now);
    constexpr int64_t left = (75 * 60 + 3) * 1000;
    for (auto [type, reset] : {std::pair{DataEngine::LastTimeType::lttEnergy, &DataEngine::TimerManager::resetEnergyTime},
                               {DataEngine::LastTimeType::lttBread, &DataEngine::TimerManager::resetBreadTime}}) {
        (timers.*reset)(now);
        const int64_t interval = timers.GetLastTime(type, 0);
        ASSERT_EQ(interval, 80 * 60 * 1000);
        (timers.*reset)(now + left - interval);
        ASSERT_EQ(timers.GetLastTime(type, 0), left);
    }
    auto* host = Town()->MainMenu.Get();
    struct Case {
        const char* tooltip;
        const char* text;
    };
    for (const Case& c : {Case{EnergyToolTip::Name, "距离下一个体力恢复\r\n15:03"},
                          Case{BreadToolTip::Name, "距离下一个面包恢复\r\n75:03"}}) {
        SCOPED_TRACE(c.tooltip);
        auto* tip = dynamic_cast<CountDownToolTip*>(
            ViewSystem::Current()->ShowToolTip(c.tooltip, Platform::RectTransform::Of(host->GetNode()), ToolTipPosition::Top));
        ASSERT_NE(tip, nullptr);
        tip->Timers = &timers;
        t->Step(1);
        EXPECT_EQ(tip->CountDownText->text(), c.text);
        tip->Close();
        t->Step(1);
    }
    // Full: the full text.
    player.energy(player.maxEnergy());
    player.bread(player.maxBread());
    for (const auto& [tooltip, text] : {std::pair{EnergyToolTip::Name, "体力已满"}, {BreadToolTip::Name, "面包已满"}}) {
        auto* tip = dynamic_cast<CountDownToolTip*>(
            ViewSystem::Current()->ShowToolTip(tooltip, Platform::RectTransform::Of(host->GetNode()), ToolTipPosition::Top));
        ASSERT_NE(tip, nullptr);
        tip->Timers = &timers;
        t->Step(1);
        EXPECT_EQ(tip->CountDownText->text(), text);
        tip->Close();
        t->Step(1);
    }
}

TEST_F(MainTest, TheLevelUpPopUpComparesTheTwoLevelsAndGoesToTheFunctionItOpens) {
    EnterTown();
    TopBannerView::IgnoreLevelup = true;
    Model::UserDetail& player = Player();
    player.energy(30);
    struct Case {
        int level;
        // Old and new energy, maximum energy; the function opened, or empty.
        std::vector<std::string> values;
        const char* function;
    };
    // The fixture's rows: level 1 (max 60), 2 (max 62, +2), 3 (max 64, +2); the altar opens at 10.
    const Case cases[] = {
        {2, {"1", "2", "28", "30", "60", "62", "1", "2"}, ""},
        {5, {"4", "5", "30", "30", "0", "0", "4", "5"}, ""},
        {10, {"9", "10", "30", "30", "0", "0", "9", "10"}, "Altar已经开启！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        player.userLevel(c.level);
        auto* view = dynamic_cast<LevelUpPopView*>(ViewSystem::Current()->ShowView("LevelUpPopView"));
        ASSERT_NE(view, nullptr);
        const float designedHeight = view->Content->sizeDelta().y;
        t->Stepper().StepSeconds(0.5);
        EXPECT_EQ(view->LevelUpTitle->text(), "LV." + std::to_string(c.level) + "升级啦");
        const std::vector<std::string> shown = {
            view->OldLevelText->text(),         view->NewLevelText->text(),     view->OldEnergyText->text(),
            view->NewEnergyText->text(),        view->OldMaxEnergyText->text(), view->NewMaxEnergyText->text(),
            view->OldMaxHeroLevelText->text(), view->NewMaxHeroLevelText->text()};
        EXPECT_EQ(shown, c.values);
        const bool opens = *c.function != 0;
        EXPECT_EQ(view->NewFunctionPanel->GetNode().ActiveSelf(), opens);
        EXPECT_EQ(view->Content->sizeDelta().y, opens ? 640.0f : designedHeight);
        if (!opens) {
            // Nothing to go to: the tap does nothing and the pop-up stays.
            view->NavigateToNew();
            t->Step(1);
            EXPECT_FALSE(view->IsClosing());
            view->Close();
            t->Stepper().StepSeconds(0.5);
            continue;
        }
        EXPECT_EQ(view->NewFunctionText->text(), c.function);
        t->Screenshot("main_levelup.png");
        const Platform::Ref<PopView> open(view);
        view->NavigateToNew();
        t->Stepper().StepSeconds(0.5);
        EXPECT_FALSE(open);
    }
}

// The debug connectivity test: a fetch of the setting's address within 500 ms logs success, an
// address that does not answer in time logs the time-out.
// Every log line, from any thread.
std::mutex logMutex;
std::vector<std::string> logLines;
void RecordLine(std::string_view line) {
    std::lock_guard lock(logMutex);
    logLines.emplace_back(line);
}
// The test's own lines: its result and the error text after it.
std::vector<std::string> TestLines() {
    std::lock_guard lock(logMutex);
    std::vector<std::string> out;
    for (size_t i = 0; i < logLines.size(); ++i) {
        if (logLines[i].rfind("connect ", 0) != 0) continue;
        out.assign(logLines.begin() + static_cast<std::ptrdiff_t>(i), logLines.end());
        break;
    }
    return out;
}

TEST_F(MainTest, TheDebugTestLogsSuccessOrTimeout) {
    EnterTown();
    Model::SetLogSink(&RecordLine);
    struct Case {
        std::string url;
        const char* line;
    };
    // A port that takes the connection and never answers: listening, never accepted from.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(at);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&at), size), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&at), &size), 0);
    const std::string silentUrl = "http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/";
    // A fetch that fails still connects the test: its error text follows the line.
    const Case cases[] = {{server_->Address("center"), "connect success"},
                          {"not an address", "connect success"},
                          {silentUrl, "connect timeout"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        {
            std::lock_guard lock(logMutex);
            logLines.clear();
        }
        setenv("GLIM_WEB_TEST_URL", c.url.c_str(), 1);
        Town()->Test();
        EXPECT_FALSE(Town()->timeout);
        ASSERT_TRUE(PumpUntil([] { return !TestLines().empty(); }));
        Settle();
        const std::vector<std::string> lines = TestLines();
        EXPECT_EQ(lines.front(), c.line);
        if (c.url == "not an address") {
            EXPECT_EQ(lines.size(), 2u);
        }
    }
    unsetenv("GLIM_WEB_TEST_URL");
    Model::SetLogSink(nullptr);
    ::close(silent);
}

}  // namespace
