#include "client/ui/animation/ScaleAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"

using namespace Platform;

Tween ScaleAnimation::Play() {
    const Vec3 own = GetNode().LocalScale();
    GetNode().SetLocalScale(From);
    return Tweens::Scale(GetNode(), own, Duration);
}
