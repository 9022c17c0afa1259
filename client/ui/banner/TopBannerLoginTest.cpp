// The top banner through real logins against the loopback servers: the first account load gives
// it the player, a switch to another account keeps the record and shows the new player.
#include <gtest/gtest.h>

#include <string>

#include "client/ui/banner/TopBannerView.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/testing/LoopbackUiFixture.h"
#include "client/ui/widgets/NumberFormat.h"
#include "platform/media/Resources.h"

using namespace Platform;

namespace {

class TopBannerLoginTest : public UiTesting::LoopbackUiTest {
protected:
    TopBannerView* banner = nullptr;

    void SetUp() override {
        LoopbackUiTest::SetUp();
        TopBannerView::IgnoreLevelup = false;
        Resources::Instance().AddTemplate("PopView/LevelUpPopView", [](Engine&, Node& root) {
            root.AddComponent<PopView>().ViewName = "LevelUpPopView";
        });
        banner = &TopBannerView::Build(t.GetEngine(), *Root());
        Root()->IsPlayerInfoEnabled(true);
        t.Step(1);
    }
    void TearDown() override {
        TopBannerView::IgnoreLevelup = false;
        LoopbackUiTest::TearDown();
    }

    // "Account/get_acc_data" and the town tasks, as the login sequence ends.
    bool LoadAccount() {
        bool done = false, ok = false;
        data.LoadAccountData(
            [&](const auto& r) {
                done = true;
                ok = r && r->isSuccess();
            },
            nullptr, [&](const auto&) { done = true; });
        return PumpUntil([&] { return done; }) && ok;
    }
    std::string Read(const std::string& part) { return t.ReadText("UIRoot/TopBanner/" + part); }
    bool LevelUpOpen() {
        for (PopView* v : Root()->OpenViews())
            if (v->ViewName == "LevelUpPopView") return true;
        return false;
    }
};

TEST_F(TopBannerLoginTest, ShowsTheLoggedInPlayerAndTheNextAccountAfterASwitch) {
    ASSERT_TRUE(GuestLogIn());
    ASSERT_TRUE(LoadAccount());
    t.Step(2);
    const auto player = data.AccInfo()->UserInfo();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(banner->player(), player);
    const std::string first = player->nickName();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Read("HeadContainer/PlayerName"), first);
    EXPECT_EQ(Read("HeadContainer/LevelText"), "LV." + std::to_string(player->userLevel()));
    EXPECT_EQ(Read("EnergyText"), std::to_string(player->energy()) + "/" + std::to_string(player->maxEnergy()));
    EXPECT_FALSE(LevelUpOpen());

    // Another device's guest, logged in as the launch does it (level-ups held back).
    TopBannerView::IgnoreLevelup = true;
    UiTesting::DataEngine::ParamHelper::ClientDeviceId = 7100002;
    ASSERT_TRUE(GuestLogIn());
    ASSERT_TRUE(LoadAccount());
    t.Stepper().StepSeconds(0.6);
    EXPECT_EQ(data.AccInfo()->UserInfo(), player);
    EXPECT_NE(player->nickName(), first);
    EXPECT_EQ(Read("HeadContainer/PlayerName"), player->nickName());
    EXPECT_EQ(Read("CoinText"), NumberFormat::N0(player->coin()));
    EXPECT_FALSE(LevelUpOpen());
}

}  // namespace
