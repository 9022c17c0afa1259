/*
 * Fills a win view from a battle result, plays its rank count and runs the sharing of a gained
 * rank. One of the two Setup overloads has to run before the view has shown, because the animation
 * started then reads the stored result; a null result marks an expedition and switches off both
 * the count and the share. Sharing draws a separate picture node into a file, hands the file to
 * the share system and, once a share is reported, sends one claim to the server. The builder at
 * the end makes the nodes that these steps fill, show and hide.
 */
#include "client/battle/results/PVPWinPopView.h"

#include <cstdio>
#include <memory>
#include <string>

#include "client/app/push/ShareSystem.h"
#include "client/battle/context/BattleContext.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/results/ArenaShareScreenShot.h"
#include "client/battle/results/BattleLeaveButtons.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"
#include "model/account/ProviderManage.h"
#include "model/core/Format.h"
#include "platform/media/DeviceInfo.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

// A blank tap can close the view while the count, a share or a claim is still running, so their
// callbacks hold Refs and test them instead of relying on this.
PVPWinPopView::PVPWinPopView() {
    UseShowAnimation = true;
    UseCloseAnimation = true;
    CloseByTouchBlank = true;
}

// The result, the head list and the claim flag are left out on purpose of the list: a copy starts
// with no result, no heads and no claim.
PVPWinPopView::PVPWinPopView(const PVPWinPopView& o)
    : PopView(o),
      ExpProgress(o.ExpProgress),
      AllyHeadContainer(o.AllyHeadContainer),
      CardHead(o.CardHead),
      GoldText(o.GoldText),
      ButtonContainer(o.ButtonContainer),
      RankText(o.RankText),
      SharePanel(o.SharePanel),
      ShareRewardPanel(o.ShareRewardPanel),
      ShareRewardText(o.ShareRewardText) {}

void PVPWinPopView::RemapRefs(const CloneMap& m) {
    PopView::RemapRefs(m);
    m.Remap(ExpProgress);
    m.Remap(AllyHeadContainer);
    m.Remap(CardHead);
    m.Remap(GoldText);
    m.Remap(ButtonContainer);
    m.Remap(RankText);
    m.Remap(SharePanel);
    m.Remap(ShareRewardPanel);
    m.Remap(ShareRewardText);
}

// Appends to headList_ without clearing it, so it is meant to run once per view.
void PVPWinPopView::SetupCommon() {
    // These fights give no experience: the bar shows the account as it is.
    const Model::UserDetail* user = DataEngine::DataManage::Current().AccInfo()->UserInfo().get();
    Model::ProviderManage& provider = *Model::ProviderManage::SharedInstance();
    // The global qualifier is needed because the member ExpProgress hides the class of the same
    // name here.
    if (::ExpProgress* bar = ExpProgress.Get()) {
        const Model::Experience now = provider.AddUserExp(user, 0);
        bar->Setup(now, now);
    }
    if (Text* gold = GoldText.Get()) gold->text("+0");

    ExpCardHead* prefab = CardHead.Get();
    const auto& context = BattleContext::Current();
    const auto cards = context ? context->AllyTeam() : nullptr;
    // Without a battle context or a team only the heads are missing; the bar and the gold are
    // already set.
    if (!prefab || !AllyHeadContainer || !cards) return;
    Engine& engine = GetEngine();
    for (const auto& card : *cards) {
        if (!card) continue;
        // Each card gets its own copy of the pattern head, switched on and set to scale 1 whatever
        // the pattern's state. The copy surely has an ExpCardHead, since the pattern was reached
        // through one.
        Node& copy = engine.Instantiate(prefab->GetNode(), &AllyHeadContainer->GetNode());
        copy.SetActive(true);
        copy.SetLocalScale({1, 1, 1});
        ExpCardHead* head = copy.GetComponent<ExpCardHead>();
        head->Setup(card);
        headList_.emplace_back(head);
    }
}

void PVPWinPopView::Setup(Model::Ptr<Model::PvpBattleResult> result) {
    result_ = std::move(result);
    SetupCommon();
    const Model::Ptr<Model::PvpSession> session = result_ ? result_->session() : nullptr;
    if (!session) return;
    // Shows the old rank first; Animate later counts from it to the new one.
    if (Number* rank = RankText.Get()) rank->Value(session->userBeginRank());
    // A smaller number is the better rank: 120 to 95 goes on to the share offer, while 120 to 120
    // or 120 to 130 returns with SharePanel hidden as built.
    if (session->userEndRank() >= session->userBeginRank()) return;
    if (RectTransform* share = SharePanel.Get()) share->GetNode().SetActive(true);
    if (Text* reward = ShareRewardText.Get())
        reward->text(Model::Format("+{0}", DataEngine::DataManage::Current().GameConfig()->ShareHonor()));
    // With no honour left to grant, the share button stays and only the reward goes. OnShared
    // reads this panel's visibility, so hiding it also rules out a claim.
    if (RectTransform* panel = ShareRewardPanel.Get()) panel->GetNode().SetActive(result_->canShare());
}

// The argument only selects the overload. Hiding the parent of the digits takes the caption beside
// them away too.
void PVPWinPopView::Setup(Model::Ptr<Model::ExpeditionBattleResult>) {
    result_ = nullptr;
    SetupCommon();
    if (Number* rank = RankText.Get())
        if (Node* line = rank->GetNode().Parent()) line->SetActive(false);
}

void PVPWinPopView::OnFirstFrame() {
    PopView::OnFirstFrame();
    ResultTemplates::PlayResultMusic("BGM_WIN");
}

void PVPWinPopView::OnShowed() {
    PopView::OnShowed();
    StartRoutine(Animate());
}

void PVPWinPopView::Exit() { BattleLeaveButtons::ExitBattle(); }

// An arena win counts for a second before the buttons open; without a session the buttons open at
// once.
Routine PVPWinPopView::Animate() {
    const Model::Ptr<Model::PvpSession> session = result_ ? result_->session() : nullptr;
    if (Number* rank = RankText.Get(); rank && session) {
        const Ref<Number> number(rank);
        // Owned by the tween: it may outlive this routine when the view is hidden.
        auto shown = std::make_shared<int32_t>(session->userBeginRank());
        const Tween count = Tweens::To<int32_t>([shown] { return *shown; },
                                                [number, shown](int32_t v) {
                                                    *shown = v;
                                                    // Number redraws only when the value changes.
                                                    if (Number* n = number.Get()) n->Value(v);
                                                },
                                                session->userEndRank(), 1)
                                .SetTarget(rank->GetNode());
        // Holds the buttons back until the count has ended.
        co_await count;
    }
    if (Platform::CanvasGroup* buttons = ButtonContainer.Get()) {
        buttons->interactable = true;
        ViewTweens::Fade(*buttons, 1, 1);
    }
    // Lasts as long as the fade, so the screen's sleep setting changes only after the buttons are
    // fully visible.
    co_await WaitSeconds{1};
    Screen::sleepTimeout(Screen::SystemSetting);
}

// --- share

void PVPWinPopView::Share() {
    const Model::Ptr<Model::PvpSession> session = result_ ? result_->session() : nullptr;
    ArenaShareScreenShot* prefab = ResourceLoader::Load<ArenaShareScreenShot>(ArenaShareScreenShot::Path);
    if (!session || !prefab) return;
    Engine& engine = GetEngine();
    // A copy is filled in and drawn, which leaves the loaded prefab unchanged for the next share.
    Node& copy = engine.Instantiate(prefab->GetNode());
    ArenaShareScreenShot* shot = copy.GetComponent<ArenaShareScreenShot>();
    if (Text* rank = shot->RankText.Get()) rank->text(std::to_string(session->userEndRank()));
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    const std::string qr = data.GameConfig()->ShareQr();
    Image* qrImage = shot->QRImage.Get();
    // The QR picture is used only if its file is already in the store; nothing is fetched here.
    // Otherwise the image stays as the prefab has it and the share goes on.
    if (const auto& store = data.Persistence(); store && qrImage && store->checkFileByUrl(qr))
        if (const auto path = store->getFileNameByUrl(qr))
            if (SpritePtr picture = ResourceLoader::LoadImage(*path, true)) {
                qrImage->sprite(std::move(picture));
                qrImage->GetNode().SetActive(true);
            }
    const std::string file = DeviceInfo::Instance().dataPath + ScreenShotFile;
    const bool written = shot->Capture(file);
    // Drawn once only: hidden at once, not only when the destroy comes round.
    copy.SetActive(false);
    engine.Destroy(copy);
    ShareSystem* share = ShareSystem::Current();
    // Tested after the copy is removed, so a failed capture or an absent share system leaves no
    // node behind.
    if (!written || !share) return;
    const Ref<PVPWinPopView> self(this);
    share->ShareImage(file, [self, file] {
        if (PVPWinPopView* view = self.Get()) view->OnShared(file);
    });
}

void PVPWinPopView::OnShared(const std::string& file) {
    // A share reported after the view closed claims nothing through it.
    RectTransform* panel = ShareRewardPanel.Get();
    // The flag is set before the request goes out and is not cleared afterwards, so two quick
    // reports send one request. ActiveInHierarchy also fails when SharePanel, the parent, is
    // hidden.
    if (IsClosing() || claiming_ || !panel || !panel->GetNode().ActiveInHierarchy()) return;
    claiming_ = true;
    const Ref<PVPWinPopView> self(this);
    DataEngine::HttpAccountData().ShareBattle(
        [self, file](const auto&) {
            // The reply handler changes nothing itself: the deletion, the toast and the panel
            // change all wait for the dispatcher.
            UIDispatcher::Queue([self, file] {
                // A failed delete leaves the picture, overwritten by the next share.
                std::remove(file.c_str());
                // The toast belongs to the root, so it appears even if this view has gone.
                if (ViewSystem* root = ViewSystem::Current())
                    root->Toast(Language::Get("Main.Account.ShareSuccess", "分享成功"));
                // Looked up only now, because the view may have closed while the request or the
                // queue was pending.
                PVPWinPopView* view = self.Get();
                if (!view || view->IsClosing()) return;
                if (RectTransform* reward = view->ShareRewardPanel.Get()) reward->GetNode().SetActive(false);
            });
        },
        nullptr);
}

// --- template

void PVPWinPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        PVPWinPopView& view = root.AddComponent<PVPWinPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "胜利", {600, 780}, true);
        ResultTemplates::TopTitle(panel);

        // The arena rank: a caption and the digits.
        Node& rankLine = ViewTweens::Child(engine, panel, "RankLine");
        RectTransform::Of(rankLine).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {500, 64}, {0, -130});
        Text& caption = ViewTemplates::Label(engine, rankLine, "RankCaption", "竞技场排名", 28);
        caption.alignment(TextAnchor::MiddleRight);
        // In the line's 500 units the caption ends at 240 and the digits start at 250, so the two
        // meet near the middle with a gap of 10.
        RectTransform::Of(caption.GetNode()).Set({0, 0}, {0.5f, 1}, {1, 0.5f}, {-10, 0}, {-10, 0});
        Node& digits = ViewTweens::Child(engine, rankLine, "RankText");
        RectTransform::Of(digits).Set({0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        GridLayoutGroup& grid = digits.AddComponent<GridLayoutGroup>();
        grid.cellSize = {32, 48};
        // A single row packed from the left keeps the start of the number beside the caption when
        // a digit drops out, as from 120 to 95.
        grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid.constraintCount = 1;
        grid.childAlignment = TextAnchor::MiddleLeft;
        view.RankText = digits.AddComponent<Number>();

        // The account's level and experience, the coins, and the heroes, as the map win view has them.
        Node& parts = ViewTweens::Child(engine, root, "Templates");
        // Inactive, so parts kept here as patterns for copying are not drawn.
        parts.SetActive(false);
        const ResultTemplates::WinRows rows = ResultTemplates::BuildWinRows(engine, panel, parts);
        view.ExpProgress = rows.exp;
        view.GoldText = rows.gold;
        view.AllyHeadContainer = rows.heads;
        view.CardHead = rows.head;

        // The share of a rank gained, with its honour while the server still grants one.
        Node& share = ViewTweens::Child(engine, panel, "SharePanel");
        RectTransform& shareRect = RectTransform::Of(share);
        // Stretched across the 600 wide panel less 60, this is 540 wide and runs from 476 to 626
        // below the top, leaving 154 of the 780 for the button row.
        shareRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {-60, 150}, {0, -476});
        Image& shareBack = share.AddComponent<Image>();
        shareBack.color = {0, 0, 0, 0.25f};
        shareBack.raycastTarget = false;
        Text& shareCaption = ViewTemplates::Label(engine, share, "ShareCaption", "排名提升了，分享给好友吧！", 24);
        RectTransform::Of(shareCaption.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {-20, 40}, {0, -8});
        ResultTemplates::MakeButton(engine, share, "ShareButton", "分享", {180, 64}, {-110, 16})
            .onClick.AddPersistentListener<PVPWinPopView>(view, &PVPWinPopView::Share);
        Node& reward = ViewTweens::Child(engine, share, "ShareRewardPanel");
        RectTransform& rewardRect = RectTransform::Of(reward);
        rewardRect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {220, 64}, {110, 16});
        Text& rewardCaption = ViewTemplates::Label(engine, reward, "ShareRewardCaption", "荣誉", 24);
        rewardCaption.alignment(TextAnchor::MiddleLeft);
        RectTransform::Of(rewardCaption.GetNode()).Set({0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {10, 0});
        Text& rewardText = ViewTemplates::Label(engine, reward, "ShareRewardText", "+0", 28);
        rewardText.color = {1, 0.85f, 0.35f, 1};
        rewardText.alignment(TextAnchor::MiddleLeft);
        RectTransform::Of(rewardText.GetNode()).Set({0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        view.ShareRewardText = rewardText;
        view.ShareRewardPanel = rewardRect;
        view.SharePanel = shareRect;
        // Hidden until Setup finds a gained rank; the reward panel inside is hidden with it.
        share.SetActive(false);

        Platform::CanvasGroup& buttons = ResultTemplates::ButtonRow(engine, panel, true);
        view.ButtonContainer = buttons;
        ResultTemplates::MakeButton(engine, buttons.GetNode(), "ExitButton", "离开", {240, 70}, {0, 5})
            .onClick.AddPersistentListener<PVPWinPopView>(view, &PVPWinPopView::Exit);
    });
}
