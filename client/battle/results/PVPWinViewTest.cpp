// The arena and expedition win view: the rank counting to its new value, the share panel of a rank
// gained, and the share itself against the loopback servers (the picture written, the honour
// claimed once, the picture deleted), including replies that come after the view has closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "client/app/push/ShareSystem.h"
#include "client/battle/context/ArenaBattleContext.h"
#include "client/battle/results/BattleResults.h"
#include "client/battle/results/PVPWinPopView.h"
#include "client/ui/bridge/ClientServices.h"
#include "client/ui/testing/LoopbackUiFixture.h"
#include "model/session/PvpBattleInfo.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Resources.h"
#include "platform/services/Services.h"
#include "platform/ui/Input.h"

namespace {

namespace M = Zentro::Glimmark::Model;
using namespace Platform;

constexpr const char* kShare = "Account/share_battle";
constexpr int32_t kHonor = 25;

class PVPWinViewTest : public UiTesting::LoopbackUiTest {
protected:
    // Its own per process: ctest runs each case as a process of its own, side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("glim-pvp-win-" + std::to_string(::getpid()));
    ShareService service;
    ShareSystem* share = nullptr;

    void SetUp() override {
        LoopbackUiTest::SetUp();
        BattleResults::RegisterTemplates(Resources::Instance());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DeviceInfo::Instance().dataPath = folder.string();
        data.GameConfig()->ShareHonor(kHonor);
        share = &Root()->RootNode().AddComponent<ShareSystem>();
        ClientServices::Instance().Share = &service;
        // Two heroes in the team.
        auto context = std::make_shared<ArenaBattleContext>(0.0f, false);
        auto info = std::make_shared<M::PvpBattleInfo>();
        info->userCards(std::make_shared<M::List<M::Ptr<M::UserCard>>>());
        for (int32_t id : {1, 2}) {
            auto card = std::make_shared<M::UserCard>();
            card->cardId(id);
            info->userCards()->push_back(card);
        }
        context->PvPBattleInfo(info);
        BattleContext::Current(context);
    }
    void TearDown() override {
        BattleContext::Current(nullptr);
        ClientServices::Instance().Share = nullptr;
        std::filesystem::remove_all(folder);
        LoopbackUiTest::TearDown();
    }

    static M::Ptr<M::PvpBattleResult> Arena(int32_t begin, int32_t end, bool canShare) {
        auto result = std::make_shared<M::PvpBattleResult>();
        result->session(std::make_shared<M::PvpSession>());
        result->session()->userBeginRank(begin);
        result->session()->userEndRank(end);
        result->canShare(canShare);
        return result;
    }
    // Opened and set up as the scene does, then stepped until it has shown.
    PVPWinPopView* Open(const M::Ptr<M::PvpBattleResult>& arena) {
        auto* view = dynamic_cast<PVPWinPopView*>(Root()->ShowView(PVPWinPopView::Name));
        if (!view) return nullptr;
        arena ? view->Setup(arena) : view->Setup(std::make_shared<M::ExpeditionBattleResult>());
        bool showed = false;
        view->Showed().Subscribe([&] { showed = true; });
        for (int i = 0; i < 60 && !showed; ++i) t.Step(1);
        return showed ? view : nullptr;
    }
    static std::string PathOf(const Node& node) {
        std::string path = node.Name();
        for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    static bool Shown(const Ref<RectTransform>& panel) { return panel && panel->GetNode().ActiveInHierarchy(); }
    std::string File() const { return (folder / "ScreenShot.png").string(); }
    // A few frames with real pauses: long enough for a request to reach the servers and back.
    void Settle() {
        for (int i = 0; i < 40; ++i) {
            t.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(PVPWinViewTest, TheRankCountsToItsNewValueInASecondAndAGainOffersTheShare) {
    struct Case {
        const char* name;
        int32_t begin, end;
        bool canShare;
        bool sharePanel, rewardPanel;
    };
    const Case cases[] = {
        {"gained", 120, 95, true, true, true},
        {"gained, honour already taken", 120, 95, false, true, false},
        {"stayed", 120, 120, true, false, false},
        {"worsened", 120, 130, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PVPWinPopView* view = Open(Arena(c.begin, c.end, c.canShare));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->RankText->Value(), c.begin);
        EXPECT_TRUE(view->RankText->GetNode().Parent()->ActiveInHierarchy());
        EXPECT_EQ(Shown(view->SharePanel), c.sharePanel);
        EXPECT_EQ(Shown(view->ShareRewardPanel), c.rewardPanel);
        if (c.sharePanel) {
            EXPECT_EQ(view->ShareRewardText->text(), "+25");
        }
        // No gain in these fights: a head per hero with +0.
        ASSERT_EQ(view->headList().size(), 2u);
        EXPECT_EQ(view->headList()[0]->Exp->text(), "+0");
        EXPECT_EQ(view->GoldText->text(), "+0");
        EXPECT_FALSE(view->ButtonContainer->interactable);

        t.Stepper().StepSeconds(0.5);
        if (c.begin != c.end) {
            EXPECT_LT(std::min(c.begin, c.end), view->RankText->Value());
            EXPECT_LT(view->RankText->Value(), std::max(c.begin, c.end));
        }
        t.Stepper().StepSeconds(0.55);
        EXPECT_EQ(view->RankText->Value(), c.end);
        // Then the buttons fade in and take taps.
        t.Stepper().StepSeconds(1.0);
        EXPECT_TRUE(view->ButtonContainer->interactable);
        EXPECT_FLOAT_EQ(view->ButtonContainer->alpha, 1);
        EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "sound BGM_WIN"), sound.calls.end());
        if (c.begin == 120 && c.end == 95 && c.canShare) t.Screenshot("battle_view_PVPWinPopView.png");

        // A blank tap closes it.
        const Ref<PopView> ref(view);
        Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
        Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
        t.Step(1);
        t.Stepper().StepSeconds(0.5);
        EXPECT_TRUE(!ref.Get() || ref->isClosed());
    }
}

TEST_F(PVPWinViewTest, AnExpeditionWinShowsNoRankLineAndNoShare) {
    PVPWinPopView* view = Open(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->result(), nullptr);
    EXPECT_FALSE(view->RankText->GetNode().Parent()->ActiveInHierarchy());
    EXPECT_FALSE(Shown(view->SharePanel));
    EXPECT_EQ(view->headList().size(), 2u);
    t.Stepper().StepSeconds(1.05);
    EXPECT_TRUE(view->ButtonContainer->interactable);
}

TEST_F(PVPWinViewTest, AReportedShareClaimsTheHonourOnceThenDeletesThePicture) {
    ASSERT_TRUE(GuestLogIn());
    PVPWinPopView* view = Open(Arena(120, 95, true));
    ASSERT_NE(view, nullptr);
    t.Stepper().StepSeconds(2.1);
    const size_t before = Seen(kShare);
    ASSERT_TRUE(t.Tap(PathOf(*view->GetNode().Find("Content/SharePanel/ShareButton"))));
    // Written at once, of the share picture's size, opaque.
    const TexturePtr picture = PictureCodec::DecodeFile(File());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 640);
    EXPECT_EQ(picture->Height(), 960);
    EXPECT_EQ(picture->PixelAt(0, 0) >> 24, 0xFFu);

    ASSERT_TRUE(PumpUntil([&] { return !Shown(view->ShareRewardPanel); }));
    EXPECT_EQ(Seen(kShare), before + 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_NE(t.FindText("分享成功"), nullptr);
    EXPECT_TRUE(Shown(view->SharePanel));

    // Shared again without the reward panel: the picture is shared, nothing more is claimed.
    view->Share();
    Settle();
    EXPECT_EQ(Seen(kShare), before + 1);
    EXPECT_TRUE(std::filesystem::exists(File())) << "kept: no claim deletes it";
}

TEST_F(PVPWinViewTest, WithoutTheHonourOrWithoutASuccessfulReportNothingIsClaimed) {
    ASSERT_TRUE(GuestLogIn());
    struct Case {
        const char* name;
        bool canShare;
        const char* code;
    };
    for (const Case c : {Case{"cannot share", false, "200"}, Case{"share cancelled", true, "0"}}) {
        SCOPED_TRACE(c.name);
        service.nextCode = c.code;
        PVPWinPopView* view = Open(Arena(120, 95, c.canShare));
        ASSERT_NE(view, nullptr);
        const size_t before = Seen(kShare);
        view->Share();
        EXPECT_TRUE(std::filesystem::exists(File()));
        Settle();
        EXPECT_EQ(Seen(kShare), before);
        EXPECT_EQ(Shown(view->ShareRewardPanel), c.canShare);
        EXPECT_TRUE(std::filesystem::exists(File()));
        view->Close();
        t.Stepper().StepSeconds(0.5);
    }
}

TEST_F(PVPWinViewTest, RepliesAfterTheViewClosedTouchNothingOfIt) {
    ASSERT_TRUE(GuestLogIn());
    // The share reported after the close: nothing claimed.
    PVPWinPopView* view = Open(Arena(120, 95, true));
    ASSERT_NE(view, nullptr);
    const size_t before = Seen(kShare);
    view->Share();
    view->Close();
    Settle();
    EXPECT_EQ(Seen(kShare), before);

    // The claim's reply after the close: the picture goes and the toast shows, the view is left
    // alone (gone, or its panel as it was while it closes).
    ClientServices::Instance().Share = nullptr;  // the report comes when the test says
    PVPWinPopView* second = Open(Arena(120, 95, true));
    ASSERT_NE(second, nullptr);
    const Ref<PVPWinPopView> ref(second);
    second->Share();
    share->OnShareCallBack(ShareSystem::SharedCode);
    second->Close();
    ASSERT_TRUE(PumpUntil([&] { return !std::filesystem::exists(File()); }));
    EXPECT_EQ(Seen(kShare), before + 1);
    EXPECT_NE(t.FindText("分享成功"), nullptr);
    if (PVPWinPopView* still = ref.Get()) {
        EXPECT_TRUE(Shown(still->ShareRewardPanel));
    }
}

TEST_F(PVPWinViewTest, TheSharePictureCarriesTheQrPictureOnceTheStoreHasIt) {
    service.nextCode = "0";  // nothing reported: nothing claimed, the picture stays
    PVPWinPopView* view = Open(Arena(120, 95, false));
    ASSERT_NE(view, nullptr);
    // The QR picture's middle: 150 x 150 units, 30 from the right and 20 above the bottom.
    auto qrPixel = [&] {
        const TexturePtr picture = PictureCodec::DecodeFile(File());
        return picture ? picture->PixelAt(535, 865) : 0u;
    };
    const std::string url = "http://127.0.0.1/share-qr.png";
    data.GameConfig()->ShareQr(url);
    view->Share();
    const uint32_t without = qrPixel();
    ASSERT_NE(without, 0u);

    const std::optional<std::string> file = store->getFileNameByUrl(url);
    ASSERT_TRUE(file);
    std::filesystem::copy_file(GLIM_ARTGEN_DIR "/AppIcon.png", *file);
    ASSERT_TRUE(store->checkFileByUrl(url));
    view->Share();
    EXPECT_NE(qrPixel(), without);
    view->Close();
    t.Stepper().StepSeconds(0.5);
}

}  // namespace
