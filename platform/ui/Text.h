#pragma once
// A text in a rectangle. It is laid out again only when the text, its settings or its rectangle's
// size changed; glyphs come from the shared glyph cache. A mesh modifier on the same node (a
// gradient, say) may recolour the glyph quads after each layout.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace Platform {

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // `bounds` is the rectangle the quads were laid out in (y up, origin at its bottom-left).
    virtual void ModifyMesh(std::vector<GlyphQuad>& quads, const Rect& bounds) = 0;
};

class Text : public Graphic {
    GLIM_COMPONENT(Text)

public:
    Text() = default;
    Text(const Text& o);

    const std::string& text() const { return text_; }
    void text(std::string t);
    int fontSize() const { return settings_.fontSize; }
    void fontSize(int s);
    TextAnchor alignment() const { return settings_.alignment; }
    void alignment(TextAnchor a);
    float lineSpacing() const { return settings_.lineSpacing; }
    void lineSpacing(float s);
    bool supportRichText() const { return settings_.richText; }
    void supportRichText(bool r);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void horizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void verticalOverflow(VerticalWrapMode m);

    float PreferredWidth() override;
    // The height of the whole text wrapped at the rectangle's current width.
    float PreferredHeight() override;
    void Draw(DrawContext& ctx) override;

    // The laid-out quads (laying out first when needed).
    const std::vector<GlyphQuad>& Quads();
    int LayoutCount() const { return layouts_; }
    void SetLayoutDirty() { dirty_ = true; }

private:
    void EnsureLayout();

    std::string text_;
    TextSettings settings_;
    TextLayout layout_;
    std::vector<GlyphQuad> quads_;
    Vec2 laidOutSize_{-1, -1};
    bool dirty_ = true;
    bool gradient_ = false;
    int layouts_ = 0;
};

}  // namespace Platform
