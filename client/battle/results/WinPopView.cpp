#include "client/battle/results/WinPopView.h"

#include <string>

#include "client/battle/results/ResultTemplates.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

void WinPopView::Setup(Model::Ptr<Model::BattleResult> result) {
    result_ = std::move(result);
    Text* summary = Summary.Get();
    if (!summary || !result_) return;
    summary->text("星级 " + std::to_string(result_->star()) + "   金币 +" + std::to_string(result_->gotCoin()) +
                  "   经验 +" + std::to_string(result_->gotExp()));
}

void WinPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        WinPopView& view = root.AddComponent<WinPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "胜利", {540, 340}, false);
        view.Summary = ResultTemplates::Line(engine, panel, "Summary", 120);
        ResultTemplates::LeaveButtons(engine, root, panel, view);
    });
}
