#pragma once
// Lays a text out into glyph quads: rich-text tags <color=#RRGGBB[AA]> (quoted or not) and
// <size=n> with their closing tags (other tags are dropped), CR LF and LF as line breaks, wrapping
// at spaces and between CJK characters (never before closing punctuation), alignment, and
// truncation of lines that do not fit the rectangle's height.
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/media/FontLibrary.h"
#include "platform/media/Sprite.h"

namespace Platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Color color{};
};

// One glyph's quad in the rectangle's space (y up, relative to the rectangle's bottom-left), with
// a colour per corner: top-left, top-right, bottom-left, bottom-right.
struct GlyphQuad {
    const Glyph* glyph = nullptr;
    Rect rect;
    Color colors[4];
};

class TextLayout {
public:
    // Reuses its buffers: laying out the same text again allocates nothing.
    void Layout(std::string_view text, const TextSettings& settings, Vec2 rectSize, std::vector<GlyphQuad>& out);
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    int VisibleLines() const { return visibleLines_; }
    int TotalLines() const { return static_cast<int>(lines_.size()); }

    // UTF-8 to a code point; advances i (a bad byte reads as U+FFFD).
    static uint32_t NextCodePoint(std::string_view s, size_t& i);
    static bool ParseColor(std::string_view hex, Color& out);

private:
    struct Item {
        uint32_t cp;
        int size;
        Color color;
        const Glyph* glyph;
        float advance;
    };
    struct Line {
        size_t begin, end;  // items
        float width, height, ascent;
    };
    void Parse(std::string_view text, const TextSettings& s);
    void Break(float maxWidth, bool wrap);

    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::vector<Color> colorStack_;
    std::vector<int> sizeStack_;
    float preferredWidth_ = 0, preferredHeight_ = 0;
    int visibleLines_ = 0;
};

}  // namespace Platform
