#pragma once
// The immediate-mode overlay: labels drawn straight onto the screen during the overlay pass.
#include <string_view>
#include <vector>

#include "platform/media/Surface.h"
#include "platform/ui/TextLayout.h"

namespace Platform {

class DebugOverlay {
public:
    explicit DebugOverlay(Surface& surface) : surface_(surface) {}
    int ScreenWidth() const { return surface_.Width(); }
    int ScreenHeight() const { return surface_.Height(); }
    // `rect` in pixels from the top-left.
    void Label(const Rect& rect, std::string_view text, int fontSize, Color color,
               TextAnchor alignment = TextAnchor::UpperLeft);

private:
    Surface& surface_;
    TextLayout layout_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace Platform
