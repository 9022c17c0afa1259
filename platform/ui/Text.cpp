/*
 * Lays text out into glyph quads only when needed and draws them tinted. Setters just mark the
 * layout dirty; the next measurement, quad request or visible draw rebuilds it, as does a changed
 * rectangle size. The component's colour is multiplied in on drawing, so changing or fading it
 * costs no new layout.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

// Takes over only the base, text and settings; quads and layout state start from their defaults,
// so the copy does not share the source's results.
Text::Text(const Text& o) : Graphic(o), text_(o.text_), settings_(o.settings_) {}

void Text::text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
}

// Setting an equal value returns early and keeps the present layout, so a setter may be called
// every frame at little cost.
#define GLIM_TEXT_SETTER(name, field, Type) \
    void Text::name(Type v) {               \
        if (settings_.field == v) return;   \
        settings_.field = v;                \
        dirty_ = true;                      \
    }
GLIM_TEXT_SETTER(fontSize, fontSize, int)
GLIM_TEXT_SETTER(alignment, alignment, TextAnchor)
GLIM_TEXT_SETTER(lineSpacing, lineSpacing, float)
GLIM_TEXT_SETTER(supportRichText, richText, bool)
GLIM_TEXT_SETTER(horizontalOverflow, horizontalOverflow, HorizontalWrapMode)
GLIM_TEXT_SETTER(verticalOverflow, verticalOverflow, VerticalWrapMode)
#undef GLIM_TEXT_SETTER

void Text::EnsureLayout() {
    const Vec2 size = rectTransform().Size();
    if (!dirty_ && size == laidOutSize_) return;
    // Colours are laid into the quads, so the layout's own colour is white and tinted on drawing.
    settings_.color = {1, 1, 1, 1};
    layout_.Layout(text_, settings_, size, quads_);
    gradient_ = false;
    Node& node = GetNode();
    // Enabled modifiers run in component order, each working on the quads as the one before left
    // them. They may give corners different colours, which the flag tells the drawing code.
    for (size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* m = dynamic_cast<IMeshModifier*>(&node.ComponentAt(i)); m && node.ComponentAt(i).IsEnabled()) {
            m->ModifyMesh(quads_, Rect{0, 0, size.x, size.y});
            gradient_ = true;
        }
    laidOutSize_ = size;
    dirty_ = false;
    ++layouts_;
}

const std::vector<GlyphQuad>& Text::Quads() {
    EnsureLayout();
    return quads_;
}

float Text::PreferredWidth() {
    EnsureLayout();
    return layout_.PreferredWidth();
}

float Text::PreferredHeight() {
    EnsureLayout();
    return layout_.PreferredHeight();
}

void Text::Draw(DrawContext& ctx) {
    const Color base = DrawColor(ctx);
    // Comes before the layout, so invisible or empty text costs no layout work here.
    if (base.a <= 0 || text_.empty()) return;
    EnsureLayout();
    const Rect r = rectTransform().rect();
    const Node& node = GetNode();
    for (const GlyphQuad& q : quads_) {
        const Rect local{r.x + q.rect.x, r.y + q.rect.y, q.rect.width, q.rect.height};
        Texture& tex = *q.glyph->image;
        const Rect src{0, 0, static_cast<float>(tex.Width()), static_cast<float>(tex.Height())};
        // Without a modifier one corner's colour stands for the whole glyph, which allows the
        // plain tinted draw.
        if (!gradient_) {
            Rect dst;
            float angle = 0;
            ctx.ToScreen(node, local, dst, angle);
            const Color& c = q.colors[0];
            ctx.surface->Draw(tex, src, dst, angle, {c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a});
            continue;
        }
        // The order is top left, top right, bottom left, bottom right, with y pointing up in local
        // space; colors must use the same order. Each corner is transformed by itself, so the quad
        // follows the node's rotation and scale.
        const Vec2 corners[4] = {ctx.ToScreenPoint(node.TransformPoint({local.x, local.yMax(), 0})),
                                 ctx.ToScreenPoint(node.TransformPoint({local.xMax(), local.yMax(), 0})),
                                 ctx.ToScreenPoint(node.TransformPoint({local.x, local.y, 0})),
                                 ctx.ToScreenPoint(node.TransformPoint({local.xMax(), local.y, 0}))};
        Color colors[4];
        for (int k = 0; k < 4; ++k) {
            const Color& c = q.colors[k];
            // Channels multiply: a corner alpha of 0.5 under a base alpha of 0.8 draws at 0.4.
            colors[k] = {c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a};
        }
        ctx.surface->DrawQuad(&tex, src, corners, colors);
    }
}

}  // namespace Platform
