// Rich text, line breaks (CR LF, spaces, CJK and closing marks), alignment, truncation and the
// preferred sizes, through the real font.
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/engine/EngineLog.h"

namespace Platform {
namespace {

class TextLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetEcho(false);
        if (!FontLibrary::Instance().Available()) GTEST_SKIP() << "the CJK font is not installed";
        s.fontSize = 20;
    }
    // The quads laid out, grouped by line (top line first), as counts.
    std::vector<int> Lines(std::string_view text, Vec2 size) {
        layout.Layout(text, s, size, quads);
        std::map<float, int, std::greater<>> byTop;
        for (const GlyphQuad& q : quads) ++byTop[std::round(q.rect.yMax() / 5) * 5];
        std::vector<int> out;
        for (const auto& [top, n] : byTop) out.push_back(n);
        return out;
    }
    float Advance(uint32_t cp) { return static_cast<float>(FontLibrary::Instance().GetGlyph(cp, s.fontSize)->advance); }

    TextSettings s;
    TextLayout layout;
    std::vector<GlyphQuad> quads;
};

TEST_F(TextLayouts, RichTextTagsColourAndSizeWithoutBeingDrawn) {
    s.color = {1, 1, 1, 1};
    layout.Layout("金<color='#FF0000'>币<size=40>大</size></color>x<b>1</b>", s, {400, 100}, quads);
    ASSERT_EQ(quads.size(), 5u);  // 金 币 大 x 1: the tags draw nothing, unknown ones are dropped
    EXPECT_EQ(quads[0].colors[0], (Color{1, 1, 1, 1}));
    EXPECT_EQ(quads[1].colors[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(quads[2].colors[3], (Color{1, 0, 0, 1}));
    EXPECT_EQ(quads[3].colors[0], (Color{1, 1, 1, 1}));
    EXPECT_GT(quads[2].rect.height, quads[1].rect.height * 1.5f);
    // With rich text off the tags are plain characters.
    s.richText = false;
    layout.Layout("<size=40>大</size>", s, {400, 100}, quads);
    EXPECT_EQ(quads.size(), 17u);

    struct ColorCase {
        const char* text;
        bool ok;
        Color c;
    } cases[] = {{"#FFD926", true, {1, 217 / 255.0f, 38 / 255.0f, 1}},
                 {"'#00FF0080'", true, {0, 1, 0, 128 / 255.0f}},
                 {"\"#0000ff\"", true, {0, 0, 1, 1}},
                 {"red", false, {}},
                 {"#12345", false, {}},
                 {"#GG0000", false, {}}};
    for (const ColorCase& c : cases) {
        Color got{};
        EXPECT_EQ(TextLayout::ParseColor(c.text, got), c.ok) << c.text;
        if (c.ok) {
            EXPECT_NEAR(got.g, c.c.g, 1e-3f) << c.text;
            EXPECT_NEAR(got.a, c.c.a, 1e-3f) << c.text;
        }
    }
}

TEST_F(TextLayouts, BreaksLinesAtCrLfSpacesAndBetweenCjkCharacters) {
    EXPECT_EQ(Lines("第一行\r\n第二行\n三", {400, 200}), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(layout.TotalLines(), 3);

    const float w = Advance(0x4E00);  // the CJK characters are all one width
    // Four characters fit on a line: eight wrap into two lines of four.
    EXPECT_EQ(Lines("一二三四五六七八", {w * 4 + 1, 200}), (std::vector<int>{4, 4}));
    // A closing mark never starts a line: the character before it goes along.
    EXPECT_EQ(Lines("一二三四，五六", {w * 4 + 1, 200}), (std::vector<int>{3, 4}));
    EXPECT_EQ(Lines("一二三四。", {w * 4 + 1, 200}), (std::vector<int>{3, 2}));
    // Latin words break at spaces, not inside a word.
    const float word = Advance('a') * 5;
    EXPECT_EQ(Lines("aaaaa bbbbb ccccc", {word * 1.5f, 200}), (std::vector<int>{5, 5, 5}));
    // A word longer than the line still shows, broken where it must.
    EXPECT_EQ(Lines("aaaaaaaaaa", {word, 200}), (std::vector<int>{5, 5}));
    // Without wrapping it is one line, however narrow the rectangle.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines("一二三四五六七八", {w * 2, 200}), (std::vector<int>{8}));
}

TEST_F(TextLayouts, TruncatesWhatDoesNotFitUnlessToldToOverflow) {
    const float w = Advance(0x4E00);
    const float line = static_cast<float>(FontLibrary::Instance().LineHeight(s.fontSize));
    const Vec2 rect{w * 4 + 1, line * 2 + 1};
    layout.Layout("一二三四五六七八九十甲乙", s, rect, quads);
    EXPECT_EQ(layout.TotalLines(), 3);
    EXPECT_EQ(layout.VisibleLines(), 2);
    EXPECT_EQ(quads.size(), 8u);
    for (const GlyphQuad& q : quads) EXPECT_GE(q.rect.y, -1) << "a glyph below the rectangle";
    EXPECT_NEAR(layout.PreferredHeight(), line * 3, 0.5f);
    EXPECT_NEAR(layout.PreferredWidth(), w * 12, 0.5f);

    s.verticalOverflow = VerticalWrapMode::Overflow;
    layout.Layout("一二三四五六七八九十甲乙", s, rect, quads);
    EXPECT_EQ(quads.size(), 12u);

    // Alignment places the block: centred text sits in the middle of the rectangle.
    s.alignment = TextAnchor::MiddleCenter;
    layout.Layout("一二", s, {200, 100}, quads);
    ASSERT_EQ(quads.size(), 2u);
    const float left = quads[0].rect.x, right = 200 - quads[1].rect.xMax();
    EXPECT_NEAR(left, right, 3);
    s.alignment = TextAnchor::LowerRight;
    layout.Layout("一二", s, {200, 100}, quads);
    EXPECT_NEAR(quads[1].rect.xMax(), 200, 3);
    EXPECT_LT(quads[1].rect.yMax(), line + 1);
}

TEST_F(TextLayouts, BadUtf8ReadsAsReplacementCharacters) {
    const std::string bad =
        "a\xE4\xB8"
        "b\xFF";
    size_t i = 0;
    std::vector<uint32_t> cps;
    while (i < bad.size()) cps.push_back(TextLayout::NextCodePoint(bad, i));
    EXPECT_EQ(cps, (std::vector<uint32_t>{'a', 0xFFFD, 0xFFFD, 'b', 0xFFFD}));
    i = 0;
    EXPECT_EQ(TextLayout::NextCodePoint("确", i), 0x786Eu);
    EXPECT_EQ(i, 3u);
}

}  // namespace
}  // namespace Platform
