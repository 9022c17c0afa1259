/*
 * Builds the nodes that view templates are put together from. Panels, labels and buttons get their
 * node from Child, so each piece is of the same kind, template or live, as its parent. Background
 * instead adds to a node it is given.
 */
#include "client/ui/views/ViewTemplates.h"

#include "platform/media/Resources.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace ViewTemplates {

namespace {
// A piece of a template is a template; the same pieces also build a scene's own objects.
Node& Child(Engine& engine, Node& parent, const std::string& name) {
    return parent.IsTemplate() ? engine.CreateTemplate(name, &parent) : engine.CreateNode(name, &parent);
}
}  // namespace

Image& Background(Node& root, float dim) {
    RectTransform::Of(root).Stretch();
    Image& image = root.AddComponent<Image>();
    image.color = {0, 0, 0, dim};
    return image;
}

Node& Panel(Engine& engine, Node& parent, const std::string& name, Vec2 size) {
    Node& panel = Child(engine, parent, name);
    RectTransform::Of(panel).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    Image& image = panel.AddComponent<Image>();
    image.sprite(Resources::Instance().Load<Sprite>("Resource/Panel"));
    // Without the sprite the panel is still visible, as a plain dark rectangle.
    if (!image.sprite()) image.color = {0.16f, 0.18f, 0.26f, 0.96f};
    return panel;
}

Text& Label(Engine& engine, Node& parent, const std::string& name, const std::string& text, int fontSize) {
    Node& node = Child(engine, parent, name);
    Text& label = node.AddComponent<Text>();
    label.text(text);
    label.fontSize(fontSize);
    label.alignment(TextAnchor::MiddleCenter);
    // A caption lies over its button, so it must let taps through to the image below.
    label.raycastTarget = false;
    return label;
}

Button& MakeButton(Engine& engine, Node& parent, const std::string& name, const std::string& caption, Vec2 size,
                   Vec2 position) {
    Node& node = Child(engine, parent, name);
    // Anchored to the parent's bottom centre with the pivot on the button's lower edge, so a
    // position of {0, 20} leaves 20 units below it.
    RectTransform::Of(node).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, size, position);
    Image& image = node.AddComponent<Image>();
    image.sprite(Resources::Instance().Load<Sprite>("Resource/Button"));
    if (!image.sprite()) image.color = {0.25f, 0.55f, 0.9f, 1};
    Button& button = node.AddComponent<Button>();
    button.targetGraphic = image;
    Text& label = Label(engine, node, "Label", caption, 22);
    // The label fills the button, which keeps the centred caption in its middle at whatever size
    // is asked for.
    RectTransform::Of(label.GetNode()).Stretch();
    return button;
}

}  // namespace ViewTemplates
