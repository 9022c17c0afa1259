#pragma once
// What the hit and buff effects do with the pictures they take from the pool: check a scale-ease
// picture, hand them back (an instance gone with its scene is skipped).
#include "platform/engine/Ref.h"

class ScaleEaseAnimation;
class TweenAnimation;

namespace HitPictures {

// The instance as the scale-ease animation its effect needs; another kind is handed back at once
// and gives null, so the effect goes on without the picture.
ScaleEaseAnimation* AsScaleEase(TweenAnimation* instance);
void HandBack(const Platform::Ref<TweenAnimation>& instance);

}  // namespace HitPictures
