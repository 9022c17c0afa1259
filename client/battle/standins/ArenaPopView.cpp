/*
 * Shows the arena popup, looks up a rival and starts a battle against it. Showing the view
 * requests the arena info, and the reply fills rival_, the label and the button state. Fight()
 * then sends that rival with the player's team, and its reply becomes an arena context passed to
 * BattleStandIns::StartBattle.
 */
#include "client/battle/standins/ArenaPopView.h"

#include <memory>

#include "client/battle/context/ArenaBattleContext.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/battle/standins/BattleStandIns.h"
#include "dataengine/HttpUserPvp.h"

using namespace Platform;
namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;

void ArenaPopView::OnShowed() {
    PopView::OnShowed();
    // The reply may come after the popup is gone, so the callback holds a handle and checks it
    // instead of capturing `this`.
    const Ref<ArenaPopView> self(this);
    DataEngine::HttpUserPvp().GetPvpInfo(
        [self](const Model::Ptr<DataEngine::HttpUserPvp::InfoReply>& reply) {
            ArenaPopView* view = self.Get();
            if (!view || view->IsBeingDestroyed()) return;
            const auto& users = reply && reply->obj() ? reply->obj()->battleUsers() : nullptr;
            // A missing reply, a missing list and an empty list all end as a null rival, which
            // selects the no-opponent text and keeps the button off.
            view->rival_ = users && !users->empty() ? users->front() : nullptr;
            if (Text* text = view->Opponent.Get())
                text->text(view->rival_ ? "对手：" + view->rival_->nickName() : std::string("暂无对手"));
            if (Button* fight = view->FightButton.Get()) fight->interactable = view->rival_ != nullptr;
        },
        nullptr);
}

void ArenaPopView::Fight() {
    // Ignores a press while a request is under way or before a rival is known. Both callbacks
    // clear the flag, so a failed attempt can be repeated.
    if (beginning_ || !rival_) return;
    beginning_ = true;
    auto team = BattleStandIns::PlayerTeam();
    const Ref<ArenaPopView> self(this);
    DataEngine::HttpUserPvp().BeginPvpBattle(
        rival_, team,
        [self, team](const Model::Ptr<DataEngine::HttpUserPvp::BeginReply>& reply) {
            ArenaPopView* view = self.Get();
            if (!view) return;
            view->beginning_ = false;
            if (!reply || !reply->obj()) return;
            // The team that was sent is set on the reply object before the context receives that
            // object.
            reply->obj()->userCards(team);
            auto context =
                std::make_shared<ArenaBattleContext>(static_cast<float>(reply->GetRequestOffset()) / 1000.0f, false);
            context->PvPBattleInfo(reply->obj());
            BattleStandIns::StartBattle(*view, context);
        },
        [self](const Model::Ptr<Model::RespBase>&) {
            if (ArenaPopView* view = self.Get()) view->beginning_ = false;
        });
}

void ArenaPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ArenaPopView& view = root.AddComponent<ArenaPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "竞技场", {540, 360}, true);
        view.Opponent = ResultTemplates::Line(engine, panel, "Opponent", 120, 28);
        view.Opponent->text("正在读取对手…");
        Button& fight = ResultTemplates::MakeButton(engine, panel, "FightButton", "挑战", {200, 64}, {-110, 40});
        // Stays off until OnShowed() has received a rival.
        fight.interactable = false;
        fight.onClick.AddPersistentListener<ArenaPopView>(view, &ArenaPopView::Fight);
        view.FightButton = fight;
        ResultTemplates::MakeButton(engine, panel, "CloseButton", "关闭", {200, 64}, {110, 40})
            .onClick.AddPersistentListener<PopView>(view, &PopView::Close);
    });
}
