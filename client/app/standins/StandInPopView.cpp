#include "client/app/standins/StandInPopView.h"

#include "client/ui/views/ViewTemplates.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void StandInPopView::BuildParts(Engine& engine, Node& root, StandInPopView& view, const std::string& name,
                                const std::string& title) {
    // The view's own image goes first: it dims the screen and takes the blank taps.
    ViewTemplates::Background(root, 0.55f);
    view.ViewName = name;
    Node& panel = ViewTemplates::Panel(engine, root, "Content", {440, 260});
    view.Content = RectTransform::Of(panel);
    Text& text = ViewTemplates::Label(engine, panel, "Title", title, 32);
    // Spans the panel's width less 40, is 80 high and starts 40 below the top edge.
    RectTransform::Of(text.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {-40, 80}, {0, -40});
    view.Title = text;
    Button& close = ViewTemplates::MakeButton(engine, panel, "CloseButton", "关闭", {160, 60}, {0, 36});
    close.onClick.AddPersistentListener<PopView>(view, &PopView::Close);
    view.CloseButton = close;
}
