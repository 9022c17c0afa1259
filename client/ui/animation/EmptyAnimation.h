#pragma once
// Plays nothing: a stand-in where an effect template needs an animation and has none.
#include "client/ui/animation/TweenAnimation.h"

class EmptyAnimation : public TweenAnimation {
    GLIM_COMPONENT(EmptyAnimation)

public:
    Platform::Tween Play() override { return {}; }
};
