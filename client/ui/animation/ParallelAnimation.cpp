/*
 * Starts the GenericAnimation of the direct children in child order, for the entrance or the exit
 * alike, and returns an empty tween when no child has one. With PlayOnStart the entrance waits one
 * frame after OnFirstFrame.
 */
#include "client/ui/animation/ParallelAnimation.h"

#include "platform/engine/Node.h"

#include "client/ui/animation/GenericAnimation.h"

using namespace Platform;

void ParallelAnimation::OnFirstFrame() {
    if (PlayOnStart) StartRoutine(PlayInNextFrame());
}

Routine ParallelAnimation::PlayInNextFrame() {
    co_await NextFrame{};
    PlayIn();
}

Tween ParallelAnimation::PlayIn() { return PlayAll(true); }
Tween ParallelAnimation::PlayOut() { return PlayAll(false); }

Tween ParallelAnimation::PlayAll(bool in) {
    Tween last;
    Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        auto* child = node.Child(i).GetComponent<GenericAnimation>();
        if (!child) continue;
        // With EachDelay 0.1 and animations on children 0 and 2 only, they start after 0 and 0.2
        // seconds.
        const float delay = static_cast<float>(i) * EachDelay;
        last = in ? child->PlayIn(delay) : child->PlayOut(delay);
    }
    return last;
}
