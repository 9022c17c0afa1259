/*
 * Builds the message box template and adapts its buttons to a style. The template starts as
 * OKCancel with its own captions, matching the initial value of style_; Style then changes only
 * what the chosen style needs. Parts are reached through references that may be empty, and a
 * missing one is skipped.
 */
#include "client/ui/views/MessageBox.h"

#include "client/ui/language/Language.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

Text* MessageBox::Caption(Button* button) {
    // A null button gives null, so callers can pass an unset reference straight in.
    return button ? button->GetNode().GetComponentInChildren<Text>(true) : nullptr;
}

void MessageBox::Style(MessageBoxStyle style) {
    if (style == style_) return;
    style_ = style;
    auto caption = [](const Ref<Button>& b, const std::string& text) {
        if (Text* t = Caption(b.Get())) t->text(text);
    };
    switch (style) {
        case MessageBoxStyle::OK:
            if (Button* cancel = CancelButton.Get()) cancel->GetNode().SetActive(false);
            // The one button left sits in the middle.
            if (Button* confirm = ConfirmButton.Get()) {
                RectTransform& rt = RectTransform::Of(confirm->GetNode());
                // Only x changes: the template puts the button at {-100, 30}, so it ends at {0,
                // 30}.
                rt.anchoredPosition({0, rt.anchoredPosition().y});
            }
            break;
        case MessageBoxStyle::OKCancel:
            caption(ConfirmButton, Language::Get("Common.ConfirmLabel"));
            caption(CancelButton, Language::Get("Common.CancelLabel"));
            break;
        case MessageBoxStyle::YesNo:
            caption(ConfirmButton, Language::Get("Common.YesLabel", "是"));
            caption(CancelButton, Language::Get("Common.NoLabel", "否"));
            break;
    }
}

void MessageBox::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.55f);
        MessageBox& box = root.AddComponent<MessageBox>();
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {480, 300});
        box.Content = RectTransform::Of(panel);
        Text& text = ViewTemplates::Label(engine, panel, "MessageText", "", 26);
        // Stretched over the 480 by 300 panel, less 48 and 130, the text area is 432 by 170.
        // Raised by 40, it leaves 105 below for the buttons and 25 above.
        RectTransform::Of(text.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-48, -130}, {0, 40});
        box.MessageText = text;
        box.ConfirmButton = ViewTemplates::MakeButton(engine, panel, "ConfirmButton", "确定", {160, 60}, {-100, 30});
        box.CancelButton = ViewTemplates::MakeButton(engine, panel, "CancelButton", "取消", {160, 60}, {100, 30});
        Button& close = ViewTemplates::MakeButton(engine, panel, "CloseButton", "X", {48, 48}, {0, 0});
        // Centred 18 inside the top right corner, the 48 wide button sticks out 6 past both edges.
        RectTransform::Of(close.GetNode()).Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {48, 48}, {-18, -18});
        box.CloseButton = close;
    });
}
