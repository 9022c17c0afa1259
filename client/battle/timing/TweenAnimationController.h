#pragma once
// A completion handle for the battle core that completes when a tween does. It takes over the
// tween's one completion callback: work of the caller's own goes on an inner tween.
#include <functional>

#include "battle/AnimationController.h"
#include "model/core/Reflection.h"
#include "platform/tween/Tween.h"

class TweenAnimationController : public Zentro::Glimmark::AnimationController {
    struct Key {};

public:
    // The tween owns the controller until it completes; a tween killed first never completes it.
    static Zentro::Glimmark::Model::Ptr<TweenAnimationController> Create(Platform::Tween tween);

    explicit TweenAnimationController(Key) {}

    void OnTweenCompleted() { RaiseCompleted(); }
};

// A tween's completion callback that owns `controller` until it raises Completed, once, and then
// lets it go (the delay controller's dummy tween uses it too).
std::function<void()> CompleteOnce(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::AnimationController> controller);
