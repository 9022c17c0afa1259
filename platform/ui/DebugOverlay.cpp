#include "platform/ui/DebugOverlay.h"

namespace Platform {

void DebugOverlay::Label(const Rect& rect, std::string_view text, int fontSize, Color color, TextAnchor alignment) {
    TextSettings s;
    s.fontSize = fontSize;
    s.alignment = alignment;
    s.color = color;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    layout_.Layout(text, s, {rect.width, rect.height}, quads_);
    for (const GlyphQuad& q : quads_) {
        Texture& t = *q.glyph->image;
        // Quads are y up from the rectangle's bottom; the overlay counts from the top.
        const Rect dst{rect.x + q.rect.x, rect.y + rect.height - q.rect.yMax(), q.rect.width, q.rect.height};
        surface_.Draw(t, {0, 0, static_cast<float>(t.Width()), static_cast<float>(t.Height())}, dst, 0, q.colors[0]);
    }
}

}  // namespace Platform
