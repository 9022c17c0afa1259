/*
 * Presents a won battle. Setup fills the view from the result and must run before the view has
 * finished opening, because OnShowed starts Animate, which reads the result, the hero heads and
 * the reward items gathered there. Animate then reveals the parts one after another: stars, unlock
 * line, coins, experience, items, a possible friend question and, last, the buttons. The template
 * built at the end of the file supplies the parts, and the copy constructor with RemapRefs carries
 * the references to them into each clone.
 */
#include "client/battle/results/WinPopView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/director/Director.h"
#include "client/app/guide/GuideManager.h"
#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/results/BattleLeaveButtons.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/HttpUserFriend.h"
#include "model/account/ProviderManage.h"
#include "model/core/Format.h"
#include "model/game/SpecialIds.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Screen.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace G = Zentro::Glimmark;

WinPopView::WinPopView() {
    UseShowAnimation = true;
    UseCloseAnimation = true;
    CloseByTouchBlank = false;
    BlockEscape = true;
}

// Copies only the references set by the template. The result and the lists of heads and items are
// left out, so a clone starts without them until its own Setup.
WinPopView::WinPopView(const WinPopView& o)
    : PopView(o),
      Stars(o.Stars),
      ExpProgress(o.ExpProgress),
      AllyHeadContainer(o.AllyHeadContainer),
      CardHead(o.CardHead),
      GoldText(o.GoldText),
      ButtonContainer(o.ButtonContainer),
      NoItemText(o.NoItemText),
      ItemList(o.ItemList),
      Item(o.Item),
      RestartButton(o.RestartButton),
      UnlockText(o.UnlockText) {}

// Has to name the same references as the copy constructor. One left out would still point to the
// part of the view that was cloned.
void WinPopView::RemapRefs(const CloneMap& m) {
    PopView::RemapRefs(m);
    for (Ref<Star>& star : Stars) m.Remap(star);
    m.Remap(ExpProgress);
    m.Remap(AllyHeadContainer);
    m.Remap(CardHead);
    m.Remap(GoldText);
    m.Remap(ButtonContainer);
    m.Remap(NoItemText);
    m.Remap(ItemList);
    m.Remap(Item);
    m.Remap(RestartButton);
    m.Remap(UnlockText);
}

// Meant for one call per view: heads and items are appended, so a second call would add them
// again. A null result leaves the template's texts in place, and Animate copes with it.
void WinPopView::Setup(Model::Ptr<Model::BattleResult> result) {
    result_ = std::move(result);
    if (!result_) return;
    Model::ProviderManage& provider = *Model::ProviderManage::SharedInstance();
    const Model::UserDetail* user = result_->UserData().get();
    // The bar gets two states of the same user, with 0 and with the won experience added, and runs
    // from one to the other later. The leading :: is needed because the member ExpProgress hides
    // the class of that name.
    if (::ExpProgress* bar = ExpProgress.Get())
        bar->Setup(provider.AddUserExp(user, 0), provider.AddUserExp(user, result_->gotExp()));
    if (Text* gold = GoldText.Get()) gold->text("+0");

    Engine& engine = GetEngine();
    if (ExpCardHead* prefab = CardHead.Get(); prefab && AllyHeadContainer && result_->battleCards())
        for (const auto& card : *result_->battleCards()) {
            Node& copy = engine.Instantiate(prefab->GetNode(), &AllyHeadContainer->GetNode());
            copy.SetActive(true);
            copy.SetLocalScale({1, 1, 1});
            ExpCardHead* head = copy.GetComponent<ExpCardHead>();
            head->Setup(card);
            headList_.emplace_back(head);
        }

    if (result_->rewards() && !result_->rewards()->empty()) {
        if (Text* none = NoItemText.Get()) none->GetNode().SetActive(false);
        GameItem* prefab = Item.Get();
        for (const auto& reward : *result_->rewards()) {
            if (!reward || !prefab || !ItemList) continue;
            // Experience and coins have displays of their own, the bar and the gold text, so they
            // do not appear as items.
            if (reward->itemId() == Model::SpecialIds::Exp || reward->itemId() == Model::SpecialIds::Coin) continue;
            Node& copy = engine.Instantiate(prefab->GetNode(), &ItemList->GetNode());
            // Starts inactive and at scale 0; Animate switches each item on and scales it up to 1.
            copy.SetLocalScale({0, 0, 1});
            copy.SetActive(false);
            GameItem* item = copy.GetComponent<GameItem>();
            item->SetupItem(reward);
            items_.emplace_back(item);
        }
    }

    const bool sweep = result_->canSweep(), autoBattle = result_->canAutoBattle();
    // Only writes the text. It stays invisible, since the template gives it alpha 0, until Animate
    // fades it in under the same condition.
    if (Text* unlock = UnlockText.Get(); unlock && (sweep || autoBattle)) {
        if (sweep && autoBattle)
            unlock->text(Language::Get("Battle.Win.UnlockAutoBattleAndSweep", "已解锁本关自动战斗和扫荡功能"));
        else if (autoBattle)
            unlock->text(Language::Get("Battle.Win.UnlockAutoBattle", "已解锁本关自动战斗"));
        else
            unlock->text(Language::Get("Battle.Win.UnlockSweepBattle", "已解锁本关扫荡功能"));
    }
}

void WinPopView::OnFirstFrame() {
    PopView::OnFirstFrame();
    ResultTemplates::PlayResultMusic("BGM_WIN");
}

void WinPopView::OnShowed() {
    PopView::OnShowed();
    StartRoutine(Animate());
}

void WinPopView::OnClosed() {
    PopView::OnClosed();
    // Animate makes the same call near its end. It is repeated here because the view may close
    // before the routine gets that far.
    if (ViewSystem* root = ViewSystem::Current()) root->PreventPopLevelUp(false);
}

void WinPopView::AddMonsterExp() {
    for (const Ref<ExpCardHead>& head : headList_)
        if (ExpCardHead* h = head.Get()) h->AnimateExp();
}

void WinPopView::Exit() { BattleLeaveButtons::ExitBattle(); }

void WinPopView::Replay() { BattleLeaveButtons::RestartBattle(); }

Routine WinPopView::Animate() {
    // A handle of its own keeps the result alive across the waits below.
    const Model::Ptr<Model::BattleResult> result = result_;
    // A result claims at most the stars the view has, and no fewer than none.
    const int stars = result ? std::clamp(result->star(), 0, static_cast<int>(Stars.size())) : 0;
    for (int i = 0; i < stars; ++i)
        if (Star* star = Stars[static_cast<size_t>(i)].Get()) star->DelayPopStar(static_cast<float>(i) * 0.4f);
    // Star i starts after i * 0.4 seconds, and the last one gets 0.5 more. Three stars wait 2 *
    // 0.4 + 0.5 = 1.3 seconds; without stars there is no wait.
    if (stars > 0) co_await WaitSeconds{(stars - 1) * 0.4 + 0.5};

    if (result && (result->canAutoBattle() || result->canSweep()))
        if (Text* unlock = UnlockText.Get()) {
            const Tween fade = ViewTweens::Alpha(*unlock, 1, 0.5);
            co_await fade;
        }

    if (Text* gold = GoldText.Get()) {
        // The setter below goes through this reference and skips the text once it has been
        // destroyed.
        const Ref<Text> text(gold);
        // Owned by the tween: it may outlive this routine when the view is hidden.
        auto coins = std::make_shared<int32_t>(0);
        // Counts from 0 to the won coins within one second and rewrites the text at each step.
        // Without a result it counts to 0.
        const Tween count = Tweens::To<int32_t>([coins] { return *coins; },
                                                [text, coins](int32_t v) {
                                                    *coins = v;
                                                    if (Text* t = text.Get()) t->text(Model::Format("+{0}", v));
                                                },
                                                result ? result->gotCoin() : 0, 1)
                                .SetTarget(gold->GetNode());
        co_await count;
    }

    // Bar and heads start together and are not waited for, so the items appear while they still
    // move.
    if (::ExpProgress* bar = ExpProgress.Get()) bar->Animate();
    AddMonsterExp();

    // Only the reward items are waited for: a result of coins and experience goes on at once.
    Tween last;
    for (size_t i = 0; i < items_.size(); ++i) {
        GameItem* item = items_[i].Get();
        if (!item) continue;
        item->GetNode().SetActive(true);
        // Each item starts 0.1 seconds after the one before, and all take 0.3. The last started is
        // therefore the last to finish, and waiting for it covers the rest: with six items it runs
        // from 0.5 to 0.8 seconds.
        last = Tweens::Scale(item->GetNode(), {1, 1, 1}, 0.3)
                   .SetDelay(static_cast<double>(i) * 0.1)
                   .SetEase(Ease::OutBack);
    }
    if (last) co_await last;

    if (result && result->canAddFriend() && G::Director::Current() &&
        G::Director::Current()->BattleType() == G::BattleType::PVE) {
        // Null when the current context is of another kind; the question is then skipped like one
        // without a lent hero.
        const auto context = std::dynamic_pointer_cast<PVEBattleContext>(BattleContext::Current());
        // Without the lent hero there is nobody to befriend.
        const Model::Ptr<Model::FriendCard> striker = context ? context->Striker() : nullptr;
        ViewSystem* root = ViewSystem::Current();
        if (striker && root) {
            // Copied out as a number, so the callback does not depend on the card still being
            // there when the player answers.
            const int32_t friendId = striker->tid();
            PopView* box = root->ShowMessageBox(
                Model::Format(Language::Get("Battle.AddFriendMessage", "是否添加 {0} 为好友？"), striker->nickName()),
                MessageBoxStyle::YesNo,
                [friendId] { Zentro::Glimmark::DataEngine::HttpUserFriend().AddUserFriend(friendId, nullptr, nullptr); },
                nullptr);
            // Holds the routine until the box has closed, whatever the answer, so the buttons do
            // not appear behind an open question.
            if (box) co_await box->WaitForClose();
        }
    }

    if (ViewSystem* root = ViewSystem::Current()) root->PreventPopLevelUp(false);
    // The restart button has to be hidden before the row is centred below, so that only the
    // buttons that remain are arranged. It goes when there is no result, when the battle cannot be
    // repeated or while a guide is running.
    if (RectTransform* restart = RestartButton.Get())
        if (!result || !result->canRebattle() || GuideManager::Guide().IsGuiding()) restart->GetNode().SetActive(false);
    if (Platform::CanvasGroup* buttons = ButtonContainer.Get()) {
        ResultTemplates::CentreShownButtons(buttons->GetNode());
        // Taps count from the start of the fade, not only from its end.
        buttons->interactable = true;
        ViewTweens::Fade(*buttons, 1, 1);
    }
    // As long as the fade above. Only then does the screen's sleep timeout return to the system
    // setting.
    co_await WaitSeconds{1};
    Screen::sleepTimeout(Screen::SystemSetting);
}

// --- template

void WinPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        WinPopView& view = root.AddComponent<WinPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "胜利", {600, 900}, false);
        ResultTemplates::TopTitle(panel);
        view.Stars = ResultTemplates::StarRow(engine, panel, 3, 130);

        // Hidden parts the view copies: a hero head and a reward item.
        Node& parts = ViewTweens::Child(engine, root, "Templates");
        // Inactive as a whole, so the originals never show; Setup clones them into the visible
        // containers.
        parts.SetActive(false);
        const ResultTemplates::WinRows rows = ResultTemplates::BuildWinRows(engine, panel, parts);
        view.ExpProgress = rows.exp;
        view.GoldText = rows.gold;
        view.AllyHeadContainer = rows.heads;
        view.CardHead = rows.head;
        view.Item = ResultTemplates::ItemTemplate(engine, parts);

        Text& rewards = ResultTemplates::Line(engine, panel, "ItemTitle", 440, 24);
        rewards.text("获得物品");
        Node& items = ViewTweens::Child(engine, panel, "ItemList");
        // Sized for two full rows of the grid below: 6 * 72 + 5 * 12 = 492 wide and 2 * 72 + 10 =
        // 154 high.
        RectTransform::Of(items).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {492, 154}, {0, -504});
        GridLayoutGroup& itemGrid = items.AddComponent<GridLayoutGroup>();
        itemGrid.cellSize = {72, 72};
        itemGrid.spacing = {12, 10};
        itemGrid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        itemGrid.constraintCount = 6;
        itemGrid.childAlignment = TextAnchor::UpperCenter;
        view.ItemList = itemGrid;
        Text& none = ResultTemplates::Line(engine, panel, "NoItemText", 540, 24);
        none.text("本次没有获得物品");
        none.color = {0.75f, 0.75f, 0.8f, 1};
        view.NoItemText = none;

        Text& unlock = ResultTemplates::Line(engine, panel, "UnlockText", 670, 24);
        unlock.text("已解锁新功能");
        // Alpha 0 hides the line while its node stays active; the fade in Animate raises it to 1.
        unlock.color = {0.55f, 1, 0.5f, 0};
        view.UnlockText = unlock;

        Platform::CanvasGroup& buttons = ResultTemplates::ButtonRow(engine, panel, true);
        view.ButtonContainer = buttons;
        ResultTemplates::MakeButton(engine, buttons.GetNode(), "ExitButton", "离开", {200, 70}, {-120, 5})
            .onClick.AddPersistentListener<WinPopView>(view, &WinPopView::Exit);
        Button& restart =
            ResultTemplates::MakeButton(engine, buttons.GetNode(), "RestartButton", "再来一次", {200, 70}, {120, 5});
        restart.onClick.AddPersistentListener<WinPopView>(view, &WinPopView::Replay);
        // Kept so that Animate can hide this button alone. The exit button needs no reference, as
        // it is shown after every win.
        view.RestartButton = RectTransform::Of(restart.GetNode());
    });
}
