/*
 * Replaces the base's horizontal fill with two heights measured from the bottom edge.
 */
#include "client/ui/bars/DoubleProgressBar.h"

#include <algorithm>

#include "platform/engine/Node.h"

using namespace Platform;

void DoubleProgressBar::OnProgressChanged() {
    // At height 200, ratio 0.05 and MinTrackHeight 24, the mask gets 10 and the track 24.
    const float height = BarSize().y * Ratio();
    if (RectTransform* mask = Mask.Get()) mask->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 0, height);
    if (Image* track = Track.Get())
        RectTransform::Of(track->GetNode())
            .SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 0, std::max(height, MinTrackHeight));
}
