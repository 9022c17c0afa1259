#include "client/ui/animation/ScaleAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"

using namespace Platform;

Tween ScaleAnimation::Play() {
    // A bump still running ends first: its end is the element's own scale, where this one must
    // end too, rather than the middle of the running bump.
    tween_.Complete();
    const Vec3 own = GetNode().LocalScale();
    GetNode().SetLocalScale(From);
    tween_ = Tweens::Scale(GetNode(), own, Duration);
    return tween_;
}
