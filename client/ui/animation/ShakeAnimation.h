#pragma once
// Shakes the element's anchored position; a new shake completes the running one first.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

class ShakeAnimation : public Platform::Component {
    GLIM_COMPONENT(ShakeAnimation)

public:
    float duration = 0.4f;
    float strength = 15;
    int vibrato = 20;

    void Shake();

private:
    Platform::Tween tween_;
};
