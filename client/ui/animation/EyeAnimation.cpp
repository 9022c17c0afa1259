#include "client/ui/animation/EyeAnimation.h"

#include "platform/engine/Node.h"

#include "client/ui/animation/AnimationLog.h"

using namespace Platform;

void EyeAnimation::OnFirstFrame() {
    if (!Eye) {
        AnimationLog::MissingOnce(*this, "eye", loggedMissing_);
        return;
    }
    StartRoutine(Blink());
}

Routine EyeAnimation::Blink() {
    for (;;) {
        co_await WaitSeconds{Interval};
        if (Node* eye = Eye.Get()) eye->SetActive(true);
        co_await WaitSeconds{CloseInterval};
        if (Node* eye = Eye.Get()) eye->SetActive(false);
    }
}
