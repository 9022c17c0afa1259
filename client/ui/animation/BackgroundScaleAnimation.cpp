#include "client/ui/animation/BackgroundScaleAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"

using namespace Platform;

void BackgroundScaleAnimation::OnFirstFrame() { StartRoutine(Settle()); }

Routine BackgroundScaleAnimation::Settle() {
    co_await NextFrame{};
    GetNode().SetLocalScale({1.2f, 1.2f, 1});
    Tweens::Scale(GetNode(), {1, 1, 1}, 0.5);
}
