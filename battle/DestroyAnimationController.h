#pragma once
// A gem's removal: Destroyed when the gem has left the screen, then Completed when all of the
// removal has ended.
#include "battle/AnimationController.h"

namespace Zentro::Glimmark {

class DestroyAnimationController : public AnimationController {
public:
    using DestroyedEvent = Model::Event<const DestroyAnimationController&>;

    DestroyedEvent Destroyed;

    void RaiseDestroyed() { Destroyed.Raise(*this); }
};

}  // namespace Zentro::Glimmark
