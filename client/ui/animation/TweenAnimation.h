#pragma once
// The base of the animations other code starts and follows: Play starts it and returns its tween
// (none when nothing plays).
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

class TweenAnimation : public Platform::Component {
public:
    virtual Platform::Tween Play() = 0;
};
