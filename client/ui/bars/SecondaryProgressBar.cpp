#include "client/ui/bars/SecondaryProgressBar.h"

#include "platform/engine/Node.h"

using namespace Platform;

void SecondaryProgressBar::OnProgressChanged() {
    ProgressBar::OnProgressChanged();
    Image* second = SecondaryTrack.Get();
    if (!second) return;
    // Above the maximum the overflow is sized like the fill; at or below it the second fill is
    // empty at the left inset.
    const float overflow = progress > max ? RatioOf(progress - max) : 0.0f;
    LayOutFill(RectTransform::Of(second->GetNode()), overflow);
}
