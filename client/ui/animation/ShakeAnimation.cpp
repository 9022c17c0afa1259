/*
 * Runs one shake tween at a time on the node's anchored position, through a getter and a setter
 * that ignore z.
 */
#include "client/ui/animation/ShakeAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void ShakeAnimation::Shake() {
    // Completed before the position is read, so the new shake does not start from a mid-shake
    // offset.
    tween_.Complete();
    RectTransform* rt = &RectTransform::Of(GetNode());
    tween_ = Tweens::Shake([rt] { return Vec3{rt->anchoredPosition().x, rt->anchoredPosition().y, 0}; },
                           [rt](Vec3 v) { rt->anchoredPosition({v.x, v.y}); }, duration, {strength, strength, 0},
                           vibrato, 90, false, true)
                 .SetTarget(GetNode());
}
