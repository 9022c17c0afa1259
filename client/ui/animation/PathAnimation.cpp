/*
 * Holds a single endless path tween, which Play kills before it builds the next.
 */
#include "client/ui/animation/PathAnimation.h"

#include "platform/engine/Node.h"

using namespace Platform;

void PathAnimation::OnFirstFrame() {
    started_ = true;
    Play();
}

void PathAnimation::OnEnabled() {
    // Until OnFirstFrame has run, enabling leaves the tween alone.
    if (started_ && tween_) tween_.Restart();
}

Tween PathAnimation::Play() {
    tween_.Kill();
    // Without way points tween_ stays killed and the caller gets an empty tween.
    if (WayPoints.empty()) return {};
    tween_ = Tweens::LocalPath(GetNode(), WayPoints, Duration, PathType, 10, 0.01)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Restart);
    return tween_;
}
