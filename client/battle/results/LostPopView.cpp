#include "client/battle/results/LostPopView.h"

#include "client/battle/results/ResultTemplates.h"

using namespace Platform;

void LostPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        LostPopView& view = root.AddComponent<LostPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "失败", {540, 340}, false);
        ResultTemplates::Line(engine, panel, "Tip", 120, 24).text("升级英雄和技能，再来挑战吧");
        ResultTemplates::LeaveButtons(engine, root, panel, view);
    });
}
