/*
 * On the first frame scales the scroll view's content to the view's height and starts one tween
 * back to scale 1; a missing scroll view or content is logged instead.
 */
#include "client/ui/animation/ScrollRectZoomAnimation.h"

#include "platform/engine/Node.h"

#include "client/ui/animation/AnimationLog.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"

using namespace Platform;

void ScrollRectZoomAnimation::OnFirstFrame() {
    ScrollRect* scroll = GetNode().GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) {
        AnimationLog::MissingOnce(*this, "scroll view", loggedMissing_);
        return;
    }
    const float contentHeight = content->Size().y;
    // Nothing to fit: no zoom (a 0 height would scale by infinity).
    if (contentHeight <= 0) return;
    // A view 600 high with content 1200 high gives 0.5.
    const float s = RectTransform::Of(GetNode()).Size().y / contentHeight;
    // Set at once, so the content stays fitted while the tween waits out Delay.
    content->GetNode().SetLocalScale({s, s, 1});
    Tweens::Scale(content->GetNode(), {1, 1, 1}, Duration).SetDelay(Delay);
}
