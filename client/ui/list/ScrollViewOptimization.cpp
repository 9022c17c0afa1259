/*
 * Compares the content's size with the viewport's on each frame and switches the scroll view only
 * when the result disagrees with IsOptimize. The scroll position is therefore reset once, on
 * entering the fixed mode, and not on every frame.
 */
#include "client/ui/list/ScrollViewOptimization.h"

#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

using namespace Platform;

namespace {

void SetClipping(ScrollRect& scroll, bool on) {
    RectTransform* viewport = scroll.viewport.Get();
    if (!viewport) return;
    if (auto* mask = viewport->GetNode().GetComponent<Mask>()) mask->SetEnabled(on);
    if (auto* image = viewport->GetNode().GetComponent<Image>()) image->SetEnabled(on);
}

}  // namespace

void ScrollViewOptimization::OnFirstFrame() { scrollRect = GetNode().GetComponent<ScrollRect>(); }

void ScrollViewOptimization::OnFrame() {
    ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    RectTransform* content = scroll->content.Get();
    if (!content) return;
    const Vec2 c = content->Size();
    // Without a viewport the component's own rectangle is the measure.
    const Vec2 v = scroll->viewport ? scroll->viewport->Size() : RectTransform::Of(GetNode()).Size();
    // An axis that does not scroll cannot spoil the fit: content 300 wide in a 250 wide view still
    // fits when only vertical scrolling is on.
    const bool fits = (!scroll->vertical || c.y <= v.y) && (!scroll->horizontal || c.x <= v.x);
    if (fits && !IsOptimize) {
        scroll->movementType = ScrollRect::MovementType::Clamped;
        SetClipping(*scroll, false);
        scroll->verticalNormalizedPosition(1);
        scroll->horizontalNormalizedPosition(0);
        IsOptimize = true;
    } else if (!fits && IsOptimize) {
        scroll->movementType = ScrollRect::MovementType::Elastic;
        SetClipping(*scroll, true);
        IsOptimize = false;
    }
}
