// The top banner on the UI root: binding the player's record once an account load gives one,
// the animated coin and crystal counts, level-up announcements, the back and head groups and the
// panels that take the banner over.
#include "client/ui/banner/TopBannerView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/banner/HidableCanvas.h"
#include "client/ui/banner/TopBannerBack.h"
#include "client/ui/banner/TopBannerHead.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"
#include "platform/ui/CanvasGroup.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {

struct Account {
    std::string name;
    int32_t level = 0;
    int64_t coin = 0;
    int32_t crystal = 0;
};

class TopBannerViewTest : public UiTesting::UiRootTest {
protected:
    std::unique_ptr<DataEngine::DataManage> data;
    TopBannerView* banner = nullptr;

    void SetUp() override {
        UiRootTest::SetUp();
        // A device of its own: the manager registers itself as the current one.
        data = std::make_unique<DataEngine::DataManage>();
        TopBannerView::IgnoreLevelup = false;
        for (const char* name : {"LevelUpPopView", "VIPLevelUpPopView"})
            Resources::Instance().AddTemplate(std::string("PopView/") + name, [name](Engine&, Node& root) {
                PopView& view = root.AddComponent<PopView>();
                view.ViewName = name;
                view.UseShowAnimation = view.UseCloseAnimation = false;
            });
        banner = &TopBannerView::Build(t.GetEngine(), *Root());
        t.Step(1);
        // As a scene that shows the banner would.
        Root()->IsPlayerInfoEnabled(true);
    }
    void TearDown() override {
        TopBannerView::IgnoreLevelup = false;
        t.GetEngine().Destroy(banner->GetNode());
        t.Step(1);
        data.reset();
        UiRootTest::TearDown();
    }

    // What an account load does: the first one gives the account its record, later ones copy into it.
    void Load(const Account& a) {
        Model::AccData snapshot;
        Model::UserDetail& user = *snapshot.UserInfo();
        user.tid(4100);
        user.nickName(a.name);
        user.userLevel(a.level);
        user.coin(a.coin);
        user.crystal(a.crystal);
        user.energy(24);
        user.maxEnergy(60);
        user.gameHeader(1);
        data->UpdateAccInfo(&snapshot);
    }
    Model::UserDetail& Player() { return *data->AccInfo()->UserInfo(); }
    std::string Read(const char* part) { return t.ReadText("UIRoot/TopBanner/" + std::string(part)); }
    int64_t Shown(const char* part) {
        std::string digits = Read(part);
        std::erase(digits, ',');
        return std::stoll(digits);
    }
    size_t Open(const std::string& name) {
        size_t n = 0;
        for (PopView* v : Root()->OpenViews()) n += v->ViewName == name;
        return n;
    }
};

TEST_F(TopBannerViewTest, BindsThePlayerOnceTheFirstAccountLoadGivesOneAndFollowsItAcrossASwitch) {
    ASSERT_EQ(banner->GetNode().Name(), "TopBanner");
    // Before the first load there is no record: nothing bound, nothing shown, nothing breaks.
    ASSERT_EQ(data->AccInfo()->UserInfo(), nullptr);
    t.Step(3);
    EXPECT_EQ(banner->player(), nullptr);
    EXPECT_EQ(Read("CoinText"), "");

    Load({"Fern", 12, 1234567, 3000});
    t.Step(1);
    EXPECT_EQ(banner->player(), data->AccInfo()->UserInfo());
    EXPECT_EQ(Read("HeadContainer/PlayerName"), "Fern");
    EXPECT_EQ(Read("HeadContainer/LevelText"), "LV.12");
    EXPECT_EQ(Read("CoinText"), "1,234,567");
    EXPECT_EQ(Read("CrystalText"), "3,000");
    EXPECT_EQ(Read("EnergyText"), "24/60");
    Player().energy(30);
    t.Step(1);
    EXPECT_EQ(Read("EnergyText"), "30/60");

    // A switch during login (the launch holds level-ups back) copies into the same record, which
    // the banner keeps following.
    TopBannerView::IgnoreLevelup = true;
    Load({"Moss", 3, 50, 7});
    t.Step(1);
    EXPECT_EQ(Read("HeadContainer/PlayerName"), "Moss");
    EXPECT_EQ(Read("HeadContainer/LevelText"), "LV.3");
    t.Stepper().StepSeconds(0.6);
    EXPECT_EQ(Read("CoinText"), "50");
    EXPECT_EQ(Read("CrystalText"), "7");
    EXPECT_TRUE(Root()->OpenViews().empty());
}

TEST_F(TopBannerViewTest, LevelUpsWaitForTheRootAndTheFirstLevelAfterLoginAnnouncesNothing) {
    Load({"Fern", 0, 0, 0});
    t.Step(1);
    // The first level after login comes from 0.
    Player().userLevel(12);
    t.Step(2);
    EXPECT_EQ(Read("HeadContainer/LevelText"), "LV.12");
    EXPECT_EQ(Open("LevelUpPopView"), 0u);

    // Held while the root prevents it; several level-ups in the meantime give one pop-up.
    Root()->PreventPopLevelUp(true);
    Player().userLevel(13);
    t.Step(2);
    Player().userLevel(14);
    t.Step(5);
    EXPECT_EQ(Read("HeadContainer/LevelText"), "LV.14");
    EXPECT_TRUE(banner->LevelUpPending());
    EXPECT_EQ(Open("LevelUpPopView"), 0u);
    Root()->PreventPopLevelUp(false);
    t.Step(2);
    EXPECT_EQ(Open("LevelUpPopView"), 1u);
    EXPECT_FALSE(banner->LevelUpPending());

    // Held back by the launch: neither kind opens.
    Root()->CloseAll(false);
    TopBannerView::IgnoreLevelup = true;
    Player().userLevel(15);
    banner->ShowVIPLevelUp();
    t.Step(3);
    EXPECT_TRUE(Root()->OpenViews().empty());
    TopBannerView::IgnoreLevelup = false;
    banner->ShowVIPLevelUp();
    t.Step(1);
    EXPECT_EQ(Open("VIPLevelUpPopView"), 1u);
}

TEST_F(TopBannerViewTest, TwoChangesWithinHalfASecondEndOnTheLastValue) {
    Load({"Fern", 5, 1000, 300});
    t.Step(1);
    Player().coin(2000);
    Player().crystal(400);
    t.Step(1);
    t.Stepper().StepSeconds(0.2);
    const int64_t coinMidway = Shown("CoinText");
    EXPECT_GT(coinMidway, 1000);
    EXPECT_LT(coinMidway, 2000);
    const int64_t crystalMidway = Shown("CrystalText");
    EXPECT_GT(crystalMidway, 300);
    EXPECT_LT(crystalMidway, 400);

    // The coin count jumps to its end and counts on from there; the crystal count stops where it
    // stands and the new one starts from the change's old value.
    Player().coin(5000);
    Player().crystal(500);
    t.Step(1);
    int64_t last = Shown("CoinText");
    EXPECT_GE(last, 2000);
    t.Step(1);
    EXPECT_GE(Shown("CrystalText"), 400);
    for (int i = 0; i < 40; ++i) {
        t.Step(1);
        const int64_t now = Shown("CoinText");
        EXPECT_GE(now, last);
        last = now;
    }
    EXPECT_EQ(Read("CoinText"), "5,000");
    EXPECT_EQ(Read("CrystalText"), "500");

    // A count running when the banner goes stops with it.
    Player().coin(9000);
    t.Step(2);
    t.GetEngine().Destroy(banner->GetNode());
    t.Step(1);
    Player().coin(12000);
    t.Stepper().StepSeconds(0.6);
    EXPECT_EQ(Root()->Banner(), nullptr);
    banner = &TopBannerView::Build(t.GetEngine(), *Root());
    t.Step(1);
    EXPECT_EQ(Read("CoinText"), "12,000");
}

// A panel that puts its title and back action on the banner when it becomes active.
struct Panel {
    Node* node;
    TopBannerBack* back;
    int backs = 0;
};

Panel MakePanel(Engine& engine, Node& parent, const std::string& name, bool active) {
    Panel p{&engine.CreateNode(name, &parent, false), nullptr};
    p.back = &p.node->AddComponent<TopBannerBack>();
    p.back->NodeNameKey = "Banner.Test.NoSuchKey";
    p.back->DefaultNodeName = name;
    p.node->SetActive(active);
    return p;
}

TEST_F(TopBannerViewTest, PanelsTakeTheBannerOverAFrameAfterTheyBecomeActiveAndTheBackKeyFollows) {
    Load({"Fern", 12, 1234567, 3000});
    Node& layer = Root()->PopLayer->GetNode();
    Panel altar = MakePanel(t.GetEngine(), layer, "祭坛", false);
    altar.back->BackClick.AddListener([&] { ++altar.backs; });
    t.Step(1);
    t.Screenshot("banner_head.png");

    altar.node->SetActive(true);
    EXPECT_FALSE(banner->ShowsBack());  // one frame later
    t.Step(1);
    EXPECT_TRUE(banner->ShowsBack());
    EXPECT_FALSE(t.IsVisible("UIRoot/TopBanner/HeadContainer"));
    EXPECT_EQ(Read("BackContainer/NodeNameText"), "祭坛");
    t.Screenshot("banner_back.png");

    // The back key on the scene presses the banner's back button: the panel's action alone.
    t.PressEscape();
    EXPECT_EQ(altar.backs, 1);
    EXPECT_TRUE(t.Tap("UIRoot/TopBanner/BackContainer/BackButton"));
    EXPECT_EQ(altar.backs, 2);

    // Active twice in a row: its title once per activation, a frame after each.
    banner->SetupBackHandler("其他", nullptr);
    altar.node->SetActive(false);
    altar.node->SetActive(true);
    EXPECT_EQ(Read("BackContainer/NodeNameText"), "其他");
    t.Step(1);
    EXPECT_EQ(Read("BackContainer/NodeNameText"), "祭坛");
    banner->SetupBackHandler("其他", nullptr);
    t.Step(1);
    EXPECT_EQ(Read("BackContainer/NodeNameText"), "其他");

    // ForceEnable of an inactive panel takes over at once.
    Panel map = MakePanel(t.GetEngine(), layer, "地图", false);
    map.back->BackClick.AddListener([&] { ++map.backs; });
    map.back->ForceEnable();
    EXPECT_EQ(Read("BackContainer/NodeNameText"), "地图");
    t.PressEscape();
    EXPECT_EQ(map.backs, 1);
    EXPECT_EQ(altar.backs, 2);

    // A view with the head component gives the head back a frame later; the back key then asks
    // whether to quit.
    Node& town = t.GetEngine().CreateNode("Town", &layer, false);
    town.AddComponent<TopBannerHead>();
    town.SetActive(true);
    EXPECT_TRUE(banner->ShowsBack());
    t.Step(1);
    EXPECT_FALSE(banner->ShowsBack());
    EXPECT_TRUE(t.IsVisible("UIRoot/TopBanner/HeadContainer"));
    banner->Back();
    t.PressEscape();
    EXPECT_EQ(map.backs, 1);
    std::vector<PopView*> open = Root()->OpenViews();
    ASSERT_EQ(open.size(), 1u);
    ASSERT_NE(dynamic_cast<MessageBox*>(open[0]), nullptr);
    EXPECT_EQ(dynamic_cast<MessageBox*>(open[0])->MessageText->text(), "是否退出游戏？");
}

struct CountingCanvas : HidableCanvas {
    GLIM_COMPONENT(CountingCanvas)
public:
    int shown = 0, hidden = 0;
    void OnShown() override {
        ++shown;
        HidableCanvas::OnShown();
    }
    void OnHidden() override { ++hidden; }
};

TEST_F(TopBannerViewTest, AHidableCanvasShowsOnceAndTakesTheBannerOverWhenShown) {
    for (const bool withGroup : {true, false}) {
        SCOPED_TRACE(withGroup ? "canvas group" : "activation");
        Node& node = t.GetEngine().CreateNode(withGroup ? "Grouped" : "Plain", &Root()->PopLayer->GetNode(), false);
        if (withGroup) node.AddComponent<CanvasGroup>().alpha = 0;
        auto& canvas = node.AddComponent<CountingCanvas>();
        TopBannerBack& back = node.AddComponent<TopBannerBack>();
        back.AutoEnable = false;
        back.DefaultNodeName = node.Name();
        node.SetActive(withGroup);
        t.Step(1);
        banner->ShowHead();
        EXPECT_TRUE(canvas.Hidden());
        EXPECT_EQ(canvas.shown, 0);

        canvas.Show();
        EXPECT_FALSE(canvas.Hidden());
        EXPECT_EQ(canvas.shown, 1);
        t.Step(1);
        EXPECT_TRUE(banner->ShowsBack());
        EXPECT_EQ(Read("BackContainer/NodeNameText"), node.Name());

        canvas.Hide();
        EXPECT_TRUE(canvas.Hidden());
        EXPECT_EQ(canvas.hidden, 1);
        // Disabled while hidden, enabled again: neither hook, as it stays hidden.
        canvas.SetEnabled(false);
        canvas.SetEnabled(true);
        EXPECT_EQ(canvas.shown, 1);
        EXPECT_EQ(canvas.hidden, 1);
    }
}

TEST_F(TopBannerViewTest, ThePurchaseButtonHidesOnAThirdStoreWhoseVersionStateIsTwo) {
    struct Case {
        ChannelCode channel;
        int32_t versionState;  // 0: no system record
        bool shown;
    };
    for (const Case& c : {Case{ChannelCode::AYYBF, 2, false}, Case{ChannelCode::AYYBF, 1, true},
                          Case{ChannelCode::AYYBF, 0, true}, Case{ChannelCode::AGPF, 2, true}}) {
        SCOPED_TRACE(static_cast<int>(c.channel) * 10 + c.versionState);
        banner->PurchaseButton->GetNode().SetActive(true);
        Root()->IsPlayerInfoEnabled(false);
        Root()->Channel = c.channel;
        Model::Ptr<Model::SystemUrl> system;
        if (c.versionState) {
            system = std::make_shared<Model::SystemUrl>();
            system->versionState(c.versionState);
        }
        data->systemUrl(system);
        Root()->IsPlayerInfoEnabled(true);
        EXPECT_EQ(banner->PurchaseButton->GetNode().ActiveSelf(), c.shown);
    }
}

}  // namespace
