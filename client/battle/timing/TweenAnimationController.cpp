/*
 * Ties a controller's life to a tween's completion callback: the callback holds the only lasting
 * reference besides the caller's, and running it raises Completed.
 */
#include "client/battle/timing/TweenAnimationController.h"

#include <memory>
#include <utility>

using Zentro::Glimmark::Model::Ptr;

std::function<void()> CompleteOnce(Ptr<Zentro::Glimmark::AnimationController> controller) {
    // Let go at completion: a caller may keep the tween's handle long after.
    auto slot = std::make_shared<Ptr<Zentro::Glimmark::AnimationController>>(std::move(controller));
    // Copies of a std::function share this one slot, so whichever runs first empties it and later
    // runs find null.
    return [slot] {
        // Emptied before raising, so a call made again from inside RaiseCompleted does nothing,
        // while `c` keeps the controller alive until it returns.
        if (auto c = std::exchange(*slot, nullptr)) c->RaiseCompleted();
    };
}

Ptr<TweenAnimationController> TweenAnimationController::Create(Platform::Tween tween) {
    auto controller = std::make_shared<TweenAnimationController>(Key{});
    tween.OnComplete(CompleteOnce(controller));
    return controller;
}
