/*
 * Keeps one rotation tween, which Play kills and replaces.
 */
#include "client/ui/animation/RotationAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"

using namespace Platform;

Tween RotationAnimation::Play() {
    tween_.Kill();
    // The turn is added to the current rotation, and a whole turn ends where it began, so
    // restarting the loop shows no jump.
    const float turn = Direction == Clockwise::Clockwise ? -360.f : 360.f;
    tween_ = Tweens::LocalRotate(GetNode(), {0, 0, turn}, Duration, RotateMode::Add).SetEase(Ease).SetLoops(-1, LoopType::Restart);
    return tween_;
}
