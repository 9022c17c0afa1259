#include "client/battle/results/PVPWinPopView.h"

#include <string>

#include "client/battle/results/ResultTemplates.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

void PVPWinPopView::Setup(Model::Ptr<Model::PvpBattleResult> result) {
    result_ = std::move(result);
    Text* rank = RankText.Get();
    if (!rank) return;
    const Model::Ptr<Model::PvpSession> session = result_ ? result_->session() : nullptr;
    rank->text(session
                   ? "排名 " + std::to_string(session->userBeginRank()) + " → " + std::to_string(session->userEndRank())
                   : std::string());
}

void PVPWinPopView::Setup(Model::Ptr<Model::ExpeditionBattleResult>) {
    result_ = nullptr;
    if (Text* rank = RankText.Get()) rank->GetNode().SetActive(false);
}

void PVPWinPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        PVPWinPopView& view = root.AddComponent<PVPWinPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "胜利", {540, 340}, true);
        view.RankText = ResultTemplates::Line(engine, panel, "RankText", 120);
        ResultTemplates::LeaveButtons(engine, root, panel, view);
    });
}
