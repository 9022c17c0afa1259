/*
 * Play sets the scale to zero before growing to 1, while PlayOut shrinks from whatever scale the
 * node has then.
 */
#include "client/ui/animation/ScaleEaseAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"

using namespace Platform;

Tween ScaleEaseAnimation::Play() {
    GetNode().SetLocalScale({0, 0, 1});
    return Tweens::Scale(GetNode(), {1, 1, 1}, Duration).SetEase(Ease);
}

Tween ScaleEaseAnimation::PlayOut(float duration) { return Tweens::Scale(GetNode(), {0, 0, 1}, duration); }
