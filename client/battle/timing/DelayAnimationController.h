#pragma once
// A completion handle for the battle core that completes after a delay of game time: a dummy tween
// on the scaled clock, so the battle's pause stops it and slow motion stretches it.
#include "battle/AnimationController.h"
#include "model/core/Reflection.h"

class DelayAnimationController : public Zentro::Glimmark::AnimationController {
    struct Key {};

public:
    // Every delay tween carries this id, so the scene can kill those it started when it unloads.
    static constexpr const char* TweenId = "DelayAnimationController";

    // The core keeps no reference to the handles it waits on: the tween owns the controller until
    // it completes (or is killed, which never completes it). Completes in a later frame, never
    // inside this call, even for a delay of 0.
    static Zentro::Glimmark::Model::Ptr<DelayAnimationController> Create(float delay);

    explicit DelayAnimationController(Key) {}
};
