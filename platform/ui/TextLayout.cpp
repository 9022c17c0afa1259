/*
 * Turns a UTF-8 string into positioned glyph quads in three steps that share the object's buffers.
 * Parse flattens the text and its tags into items with a resolved size, colour, glyph and advance;
 * Break groups the items into lines held as index ranges; Layout aligns the lines that fit and
 * emits their quads. The order matters, since lines index into the items and are valid only until
 * the next Parse. Break runs once without wrapping to measure the preferred width, and again when
 * wrapping is on, so later steps see the lines of the last run.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "platform/tween/RichText.h"

namespace Platform {
namespace {

// Marks the characters beside which a line may break without a space. Code points above 0xFFFF
// count as non-CJK, so between two of them a line breaks only when forced.
bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

// Punctuation that must not start a line.
bool IsClosing(uint32_t c) {
    switch (c) {
        case 0xFF0C:
        case 0x3002:
        case 0xFF01:
        case 0xFF1F:
        case 0x3001:
        case 0xFF1B:
        case 0xFF1A:
        case 0x201D:
        case 0x2019:
        case 0xFF09:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case ',':
        case '.':
        case '!':
        case '?':
        case ';':
        case ':':
        case ')': return true;
        default: return false;
    }
}

// Gives -1 for anything but a hex digit; ParseColor tests for that before it combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Needs i < s.size(), as the first byte is read unchecked. It moves i by at least one even on bad
// input, so a loop over a string ends.
uint32_t TextLayout::NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // n is the number of continuation bytes, read from the lead byte's high bits: 110 gives 1,
    // 1110 gives 2, 11110 gives 3. A stray continuation byte gives 0 and is bad input.
    const size_t n = (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : 0;
    if (n == 0 || i + n >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. E7 A1 AE has n = 2, so 0xE7 & 0x0F = 7; adding
    // 0x21 gives 0x1E1, and adding 0x2E gives 0x786E.
    uint32_t cp = b0 & (0x3Fu >> n);
    for (size_t k = 1; k <= n; ++k) {
        const auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skips the lead byte alone, so a good character right after a broken sequence is
            // still read: E4 B8 'b' gives U+FFFD, U+FFFD, 'b'.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    i += n + 1;
    return cp;
}

// Writes `out` only on success; a failed parse leaves the caller's colour as it was.
bool TextLayout::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && (v.front() == '\'' || v.front() == '"')) v.remove_prefix(1);
    if (!v.empty() && (v.back() == '\'' || v.back() == '"')) v.remove_suffix(1);
    if (v.empty() || v.front() != '#') return false;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    // Alpha starts at 1 and keeps that value when only six digits are given. With eight, a last
    // pair of 80 gives 128 / 255, about 0.5.
    float ch[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < v.size() / 2; ++k) {
        const int hi = HexDigit(v[2 * k]), lo = HexDigit(v[2 * k + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

void TextLayout::Parse(std::string_view text, const TextSettings& s) {
    items_.clear();
    // An unclosed tag leaves its entry on a stack, so both are emptied before each text.
    colorStack_.clear();
    sizeStack_.clear();
    FontLibrary& fonts = FontLibrary::Instance();
    size_t i = 0;
    while (i < text.size()) {
        if (s.richText && text[i] == '<') {
            // A length of 0 means the '<' opens no tag, and it is then read as a plain character.
            // Otherwise the length counts both brackets, hence len - 2 below.
            if (const size_t len = RichTextTyping::TagLength(text.substr(i))) {
                std::string_view tag = text.substr(i + 1, len - 2);
                if (tag.starts_with("color=")) {
                    Color c;
                    if (ParseColor(tag.substr(6), c)) colorStack_.push_back(c);
                } else if (tag == "/color") {
                    if (!colorStack_.empty()) colorStack_.pop_back();
                } else if (tag.starts_with("size=")) {
                    int n = 0;
                    auto sv = tag.substr(5);
                    // A leading number is enough, so 40px reads as 40; zero, negative or quoted
                    // sizes push nothing.
                    if (std::from_chars(sv.data(), sv.data() + sv.size(), n).ec == std::errc() && n > 0)
                        sizeStack_.push_back(n);
                } else if (tag == "/size") {
                    if (!sizeStack_.empty()) sizeStack_.pop_back();
                }
                i += len;
                continue;
            }
        }
        uint32_t cp = NextCodePoint(text, i);
        if (cp == '\r') {
            if (i < text.size() && text[i] == '\n') ++i;
            cp = '\n';
        }
        const int size = sizeStack_.empty() ? s.fontSize : sizeStack_.back();
        const Color color = colorStack_.empty() ? s.color : colorStack_.back();
        // A line break has no glyph and no advance, but keeps its size, which sets the height of
        // an empty line.
        const Glyph* g = cp == '\n' ? nullptr : fonts.GetGlyph(cp == '\t' ? ' ' : cp, size);
        items_.push_back({cp, size, color, g, g ? static_cast<float>(g->advance) : 0});
    }
}

void TextLayout::Break(float maxWidth, bool wrap) {
    lines_.clear();
    FontLibrary& fonts = FontLibrary::Instance();
    size_t begin = 0;
    // The <= lets an empty text, or one ending in a line break, still get its last empty line.
    while (begin <= items_.size()) {
        float x = 0;
        size_t end = begin, lastBreak = 0;
        bool hasBreak = false;
        bool hard = false;
        for (; end < items_.size(); ++end) {
            const Item& it = items_[end];
            if (it.cp == '\n') {
                hard = true;
                break;
            }
            // `end > begin` puts at least one item on every line, so the loop advances even when
            // the width is less than one glyph. Spaces may hang past the edge.
            if (wrap && x + it.advance > maxWidth && end > begin && it.cp != ' ') {
                if (hasBreak) end = lastBreak;
                // A closing mark never starts a line: take the character before it along.
                else if (IsClosing(it.cp) && end > begin + 1)
                    --end;
                break;
            }
            x += it.advance;
            if (it.cp == ' ') {
                lastBreak = end + 1;
                hasBreak = true;
            } else if (end + 1 < items_.size() && (IsCjk(it.cp) || IsCjk(items_[end + 1].cp)) &&
                       !IsClosing(items_[end + 1].cp)) {
                // With room for four characters in 一二三四，五六, the break after 四 is refused because a
                // closing mark follows. The one after 三 stands, giving lines of three and four.
                lastBreak = end + 1;
                hasBreak = true;
            }
        }
        Line line{begin, end, 0, 0, 0};
        // Summed afresh because `end` may have moved back from where x was counted.
        for (size_t k = begin; k < end; ++k) line.width += items_[k].advance;
        // Trailing spaces take no room.
        for (size_t k = end; k > begin && items_[k - 1].cp == ' '; --k) line.width -= items_[k - 1].advance;
        int maxSize = 0;
        for (size_t k = begin; k < end; ++k) maxSize = std::max(maxSize, items_[k].size);
        // An empty line has no item to measure: it takes the size of its own line break, or of the
        // last item at the end of the text.
        if (maxSize == 0)
            maxSize = begin < items_.size() ? items_[begin].size : (items_.empty() ? 14 : items_.back().size);
        line.height = static_cast<float>(fonts.LineHeight(maxSize));
        line.ascent = static_cast<float>(fonts.Ascent(maxSize));
        lines_.push_back(line);
        if (end >= items_.size()) break;
        begin = hard ? end + 1 : end;
        // A wrapped line drops the spaces it broke at.
        if (!hard)
            while (begin < items_.size() && items_[begin].cp == ' ') ++begin;
        if (begin >= items_.size() && !hard) break;
    }
}

void TextLayout::Layout(std::string_view text, const TextSettings& s, Vec2 rectSize, std::vector<GlyphQuad>& out) {
    out.clear();
    Parse(text, s);
    // The unwrapped width is the preferred width.
    Break(0, false);
    preferredWidth_ = 0;
    for (const Line& l : lines_) preferredWidth_ = std::max(preferredWidth_, l.width);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    if (wrap) Break(rectSize.x, true);
    // Line spacing scales every line but the last: three lines of height 20 at spacing 1.5 need 30
    // + 30 + 20 = 80.
    preferredHeight_ = 0;
    for (size_t k = 0; k < lines_.size(); ++k)
        preferredHeight_ += lines_[k].height * (k + 1 < lines_.size() ? s.lineSpacing : 1);
    if (text.empty()) preferredHeight_ = 0;

    // The lines that fit.
    float used = 0;
    visibleLines_ = 0;
    for (size_t k = 0; k < lines_.size(); ++k) {
        const float h = lines_[k].height;
        // The small margin absorbs float rounding when the lines fill the rectangle exactly. If
        // the first line is too tall, nothing is visible.
        if (s.verticalOverflow == VerticalWrapMode::Truncate && used + h > rectSize.y + 0.01f) break;
        used += h * (k + 1 < lines_.size() ? s.lineSpacing : 1);
        ++visibleLines_;
    }
    const int a = static_cast<int>(s.alignment);
    // Relies on TextAnchor's order, three columns per row: LowerRight is 8, so col 2 and row 2.
    const int col = a % 3, row = a / 3;
    float top = rectSize.y;
    // In a rectangle 100 high, a block of 40 starts at 70 and ends at 30.
    if (row == 1) top = rectSize.y - (rectSize.y - used) / 2;
    if (row == 2) top = used;
    float y = top;
    for (int k = 0; k < visibleLines_; ++k) {
        const Line& l = lines_[static_cast<size_t>(k)];
        float x = 0;
        if (col == 1) x = (rectSize.x - l.width) / 2;
        if (col == 2) x = rectSize.x - l.width;
        // All sizes on a line share one baseline, set by the line's largest ascent.
        const float baseline = y - l.ascent;
        for (size_t i = l.begin; i < l.end; ++i) {
            const Item& it = items_[i];
            if (it.glyph && it.glyph->image) {
                const Texture& t = *it.glyph->image;
                GlyphQuad q;
                q.glyph = it.glyph;
                const float gw = static_cast<float>(t.Width()), gh = static_cast<float>(t.Height());
                const float ascent = static_cast<float>(FontLibrary::Instance().Ascent(it.size));
                // The image's top sits one ascent, at the glyph's own size, above the baseline; y
                // is its bottom edge. With baseline 50, ascent 16 and height 20, it spans 46 to
                // 66.
                q.rect = {x + static_cast<float>(it.glyph->minX), baseline + ascent - gh, gw, gh};
                for (Color& c : q.colors) c = it.color;
                out.push_back(q);
            }
            x += it.advance;
        }
        y -= l.height * s.lineSpacing;
    }
}

}  // namespace Platform
