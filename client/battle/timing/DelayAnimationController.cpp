/*
 * Turns a delay into a completion handle by running a linear tween whose value is thrown away;
 * only its end matters, when the callback from CompleteOnce completes the controller.
 */
#include "client/battle/timing/DelayAnimationController.h"

#include <memory>

#include "client/battle/timing/TweenAnimationController.h"
#include "platform/tween/Tweens.h"

using Zentro::Glimmark::Model::Ptr;

Ptr<DelayAnimationController> DelayAnimationController::Create(float delay) {
    auto controller = std::make_shared<DelayAnimationController>(Key{});
    Platform::Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, delay)
        .SetEase(Platform::Ease::Linear)
        .SetId(TweenId)
        .OnComplete(CompleteOnce(controller));
    return controller;
}
