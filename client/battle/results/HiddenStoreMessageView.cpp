#include "client/battle/results/HiddenStoreMessageView.h"

#include "client/battle/results/ResultTemplates.h"
#include "platform/engine/Routine.h"

using namespace Platform;

namespace {
Routine CloseAfter(Ref<HiddenStoreMessageView> view, double seconds) {
    co_await WaitSeconds{seconds};
    if (HiddenStoreMessageView* v = view.Get()) v->Close();
}
}  // namespace

void HiddenStoreMessageView::Setup(int, const std::string& message) {
    if (Text* text = Message.Get()) text->text(message);
}

void HiddenStoreMessageView::OnShowed() {
    PopView::OnShowed();
    StartRoutine(CloseAfter(Ref<HiddenStoreMessageView>(this), 2.0));
}

void HiddenStoreMessageView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        HiddenStoreMessageView& view = root.AddComponent<HiddenStoreMessageView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "神秘商店", {540, 340}, false);
        view.Message = ResultTemplates::Line(engine, panel, "Message", 120, 28);
        ResultTemplates::LeaveButtons(engine, root, panel, view);
    });
}
