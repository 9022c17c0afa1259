#include "client/battle/effectlayer/Gradient.h"

#include <algorithm>

using namespace Platform;

void Gradient::ModifyMesh(std::vector<GlyphQuad>& quads, const Rect&) {
    if (quads.empty()) return;
    float low = quads.front().rect.y;
    float high = quads.front().rect.yMax();
    for (const GlyphQuad& q : quads) {
        low = std::min(low, q.rect.y);
        high = std::max(high, q.rect.yMax());
    }
    const float span = high - low;
    auto at = [&](float y) {
        const float t = span > 0 ? (y - low) / span : 1;
        return BottomColor + (TopColor - BottomColor) * t;
    };
    // Corners as the text draws them: the two upper ones first, then the two lower.
    for (GlyphQuad& q : quads) {
        q.colors[0] = q.colors[1] = at(q.rect.yMax());
        q.colors[2] = q.colors[3] = at(q.rect.y);
    }
}
