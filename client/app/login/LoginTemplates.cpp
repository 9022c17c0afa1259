/*
 * Assembles the node subtrees that the login pages' templates are made of. A helper creates a node
 * under the given parent, places it with PlaceFromTop or stretches it, adds its components and
 * returns a reference for the caller to store or bind. Captions and placeholders go through Keyed,
 * which attaches the Language component carrying their key. Nothing is kept between calls: the
 * nodes themselves hold the result.
 */
#include "client/app/login/LoginTemplates.h"

#include "client/ui/language/Language.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ViewTemplates.h"
#include "client/ui/list/VirtualizingVerticalScrollView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace Platform;

namespace LoginTemplates {

namespace {
// With a height of 64, fields placed 84 apart, as RegisterPage does, have a gap of 20 between
// them.
constexpr Vec2 FieldSize{440, 64};
}

Node& PageNode(Engine& engine, Node& parent, const std::string& name) {
    Node& node = engine.CreateTemplate(name, &parent);
    RectTransform::Of(node).Stretch();
    return node;
}

// Starts empty and without a language key, so the page writes the text itself. At 108 with a
// height of 32 it spans 92 to 124, clear of a title at 56, which ends at 80.
Text& CurrentLoginLabel(Engine& engine, Node& page) {
    Text& current = ViewTemplates::Label(engine, page, "CurrentLogin", "", 22);
    PlaceFromTop(current.GetNode(), {480, 32}, 108);
    return current;
}

// Both anchors sit at the middle of the parent's top edge and the pivot is the piece's centre.
// Since y grows upwards, `top` is negated. A 64-high field at top 200 therefore covers 168 to 232
// below the edge.
void PlaceFromTop(Node& node, Vec2 size, float top, float x) {
    RectTransform::Of(node).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, {x, -top});
}

VirtualizingVerticalScrollView& VerticalList(Engine& engine, Node& parent, Vec2 size, float top, Vec2 cell) {
    Node& listNode = engine.CreateTemplate("List", &parent);
    PlaceFromTop(listNode, size, top);
    listNode.AddComponent<Image>().color = {0.1f, 0.11f, 0.16f, 0.9f};
    Node& viewport = engine.CreateTemplate("Viewport", &listNode);
    RectTransform::Of(viewport).Stretch();
    viewport.AddComponent<Mask>();
    Node& content = engine.CreateTemplate("Content", &viewport);
    // Anchored along the viewport's top edge with its pivot at the top left: as wide as the
    // viewport, no height yet, and any height it is given extends downwards.
    RectTransform::Of(content).Set({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    ScrollRect& scroll = listNode.AddComponent<ScrollRect>();
    scroll.content = RectTransform::Of(content);
    scroll.viewport = RectTransform::Of(viewport);
    scroll.horizontal = false;
    auto& list = listNode.AddComponent<VirtualizingVerticalScrollView>();
    list.ItemWidth = cell.x;
    list.ItemHeight = cell.y;
    return list;
}

void Keyed(Text& label, const std::string& key) { label.GetNode().AddComponent<Language>().Key = key; }

Text& Title(Engine& engine, Node& parent, const std::string& key, const std::string& text, float top) {
    Text& title = ViewTemplates::Label(engine, parent, "Title", text, 32);
    Keyed(title, key);
    PlaceFromTop(title.GetNode(), {480, 48}, top);
    return title;
}

InputField& Field(Engine& engine, Node& parent, const std::string& name, const std::string& key,
                  const std::string& placeholder, float top, InputField::ContentType type) {
    Node& node = engine.CreateTemplate(name, &parent);
    PlaceFromTop(node, FieldSize, top);
    Image& back = node.AddComponent<Image>();
    back.color = {0.93f, 0.94f, 0.97f, 1};
    InputField& field = node.AddComponent<InputField>();
    field.targetGraphic = back;
    field.contentType = type;
    auto inner = [&](const std::string& part, const std::string& text, Color color) -> Text& {
        Text& label = ViewTemplates::Label(engine, node, part, text, 24);
        label.alignment(TextAnchor::MiddleLeft);
        label.color = color;
        // The anchors span the whole field, so the size is relative to it: -32 across leaves 16 on
        // either side, 408 of the 440.
        RectTransform::Of(label.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-32, 0}, {0, 0});
        return label;
    };
    Text& hint = inner("Placeholder", placeholder, {0.52f, 0.55f, 0.62f, 1});
    // Only the hint has a key. The text component holds what the player types, which a language
    // text must not replace.
    Keyed(hint, key);
    field.placeholder = hint;
    field.textComponent = inner("Text", "", {0.1f, 0.12f, 0.18f, 1});
    return field;
}

Platform::Button& TextButton(Engine& engine, Node& parent, const std::string& name, const std::string& key,
               const std::string& caption, Vec2 size, float top, float x) {
    // The zero position is a placeholder; PlaceFromTop sets the real one next.
    Platform::Button& button = ViewTemplates::MakeButton(engine, parent, name, caption, size, {0, 0});
    PlaceFromTop(button.GetNode(), size, top, x);
    // Caption may give null; the button is then returned without a key or the larger font.
    if (Text* label = MessageBox::Caption(&button)) {
        label->fontSize(26);
        Keyed(*label, key);
    }
    return button;
}

Platform::Button& Link(Engine& engine, Node& parent, const std::string& name, const std::string& key,
                       const std::string& caption, float top, float x) {
    Node& node = engine.CreateTemplate(name, &parent);
    PlaceFromTop(node, {160, 44}, top, x);
    // A clear picture behind the caption catches the tap.
    Image& hit = node.AddComponent<Image>();
    hit.color = {0, 0, 0, 0};
    Platform::Button& button = node.AddComponent<Platform::Button>();
    button.targetGraphic = hit;
    Text& label = ViewTemplates::Label(engine, node, "Label", caption, 24);
    label.color = {0.55f, 0.8f, 1, 1};
    Keyed(label, key);
    RectTransform::Of(label.GetNode()).Stretch();
    return button;
}

}  // namespace LoginTemplates
