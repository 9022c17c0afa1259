#include "client/battle/results/PausePopView.h"

#include "client/battle/results/ResultTemplates.h"

using namespace Platform;

void PausePopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        PausePopView& view = root.AddComponent<PausePopView>();
        // Opened at time scale 0: its animations and the blank tap run on unscaled time.
        view.IsIndependentUpdate = true;
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "暂停", {540, 340}, true);
        ResultTemplates::Line(engine, panel, "Hint", 120, 24).text("点击空白处继续战斗");
        Node& buttons = ResultTemplates::LeaveButtons(engine, root, panel, view);
        view.RetryButton = buttons.Find("RestartButton")->GetComponent<Button>();
    });
}
