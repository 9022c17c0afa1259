/*
 * Builds and fills a view that shows one line of text on a panel. BuildParts creates the parts and
 * stores them in the view, and Setup later writes the message, doing nothing if the text is
 * missing.
 */
#include "client/ui/views/SingleMessageView.h"

#include "client/ui/views/ViewTemplates.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void SingleMessageView::Setup(const std::string& message) {
    if (Text* t = MessageText.Get()) t->text(message);
}

void SingleMessageView::BuildParts(Engine& engine, Node& root, SingleMessageView& view, float dim, Vec2 panelSize) {
    // The background goes first so that it is the root's graphic (and catches the blank taps).
    ViewTemplates::Background(root, dim);
    view.UseShowAnimation = false;
    view.UseCloseAnimation = false;
    Node& panel = ViewTemplates::Panel(engine, root, "Content", panelSize);
    view.Content = RectTransform::Of(panel);
    Text& text = ViewTemplates::Label(engine, panel, "MessageText", "", 24);
    // Margins of 12 at the sides and 8 above and below: a 420 by 96 panel leaves 396 by 80.
    RectTransform::Of(text.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, -16}, {0, 0});
    view.MessageText = text;
}
