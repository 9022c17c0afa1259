#include "client/battle/results/ResultTemplates.h"

#include "client/battle/results/BattleLeaveButtons.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace ResultTemplates {

Node& Panel(Engine& engine, Node& root, PopView& view, const std::string& name, const std::string& title, Vec2 size,
            bool closeByBlank) {
    // The view's own image goes first: it dims the battle and takes the blank taps.
    ViewTemplates::Background(root, 0.6f);
    view.ViewName = name;
    view.CloseByTouchBlank = closeByBlank;
    view.BlockEscape = !closeByBlank;
    Node& panel = ViewTemplates::Panel(engine, root, "Content", size);
    view.Content = RectTransform::Of(panel);
    Text& heading = ViewTemplates::Label(engine, panel, "Title", title, 40);
    // The panel's picture stretches, its header band with it: the top fifth.
    RectTransform::Of(heading.GetNode()).Set({0, 0.8f}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {0, 0});
    return panel;
}

Text& Line(Engine& engine, Node& panel, const std::string& name, float top, int fontSize) {
    Text& text = ViewTemplates::Label(engine, panel, name, "", fontSize);
    RectTransform::Of(text.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {-60, 80}, {0, -top});
    return text;
}

Platform::Button& MakeButton(Engine& engine, Node& parent, const std::string& name, const std::string& caption,
                             Vec2 size, Vec2 position) {
    Platform::Button& button = ViewTemplates::MakeButton(engine, parent, name, caption, size, position);
    if (Text* label = button.GetNode().GetComponentInChildren<Text>(true)) label->fontSize(26);
    return button;
}

Node& LeaveButtons(Engine& engine, Node& root, Node& panel, PopView& view) {
    BattleLeaveButtons& leave = root.AddComponent<BattleLeaveButtons>();
    Node& row = panel.IsTemplate() ? engine.CreateTemplate("Buttons", &panel) : engine.CreateNode("Buttons", &panel);
    RectTransform::Of(row).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 30});
    const Vec2 size{116, 64};
    const float step = 128;
    ResultTemplates::MakeButton(engine, row, "CloseButton", "关闭", size, {-1.5f * step, 8})
        .onClick.AddPersistentListener<PopView>(view, &PopView::Close);
    ResultTemplates::MakeButton(engine, row, "ExitButton", "离开", size, {-0.5f * step, 8})
        .onClick.AddPersistentListener<BattleLeaveButtons>(leave, &BattleLeaveButtons::Exit);
    ResultTemplates::MakeButton(engine, row, "RestartButton", "重来", size, {0.5f * step, 8})
        .onClick.AddPersistentListener<BattleLeaveButtons>(leave, &BattleLeaveButtons::Restart);
    ResultTemplates::MakeButton(engine, row, "EscapeButton", "逃跑", size, {1.5f * step, 8})
        .onClick.AddPersistentListener<BattleLeaveButtons>(leave, &BattleLeaveButtons::Escape);
    return row;
}

Platform::Toggle& MakeToggle(Engine& engine, Node& panel, const std::string& name, const std::string& caption,
                             float top) {
    auto child = [&](const std::string& n, Node& parent) -> Node& {
        return parent.IsTemplate() ? engine.CreateTemplate(n, &parent) : engine.CreateNode(n, &parent);
    };
    Node& node = child(name, panel);
    RectTransform::Of(node).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {360, 52}, {0, -top});
    // The whole line takes the tap, the caption included.
    node.AddComponent<Image>().color = {0, 0, 0, 0};
    Node& box = child("Box", node);
    RectTransform::Of(box).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {44, 44}, {0, 0});
    Image& boxImage = box.AddComponent<Image>();
    boxImage.color = {0.92f, 0.92f, 0.95f, 1};
    Node& mark = child("Checkmark", box);
    RectTransform::Of(mark).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 28}, {0, 0});
    Image& markImage = mark.AddComponent<Image>();
    markImage.color = {0.2f, 0.6f, 0.25f, 1};
    markImage.raycastTarget = false;
    Text& label = ViewTemplates::Label(engine, node, "Label", caption, 24);
    label.alignment(TextAnchor::MiddleLeft);
    RectTransform::Of(label.GetNode()).Set({0, 0}, {1, 1}, {0, 0.5f}, {-60, 0}, {60, 0});
    Platform::Toggle& toggle = node.AddComponent<Platform::Toggle>();
    toggle.targetGraphic = boxImage;
    toggle.graphic = markImage;
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

}  // namespace ResultTemplates
