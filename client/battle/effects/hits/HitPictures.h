#pragma once
// What the hit and buff effects do with the pictures they take from the pool: hand them back (an
// instance gone with its scene is skipped), and spring a scale-ease picture up and away.
#include <functional>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class TweenAnimation;

namespace Zentro::Glimmark::Effects {
class Effect;
}

namespace HitPictures {

void HandBack(const Platform::Ref<TweenAnimation>& instance);

// Springs the picture up, holds it `hold` seconds, shrinks it away in `out`, hands it back and
// calls `then`, while `keep` keeps its effect alive. A picture that is no scale-ease animation is
// handed back at once; without one the same seconds pass before `then`.
Platform::RoutineHandle SpringUpAndAway(std::shared_ptr<Zentro::Glimmark::Effects::Effect> keep,
                                        TweenAnimation* instance, double hold, float out,
                                        std::function<void()> then);

}  // namespace HitPictures
