#pragma once
// The background fades of active spells on the battle's dark mask.
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
}

namespace EffectExtensions {

inline constexpr float DarkAlpha = 0.6f;

// Fades the image's alpha to 0.6 / to 0 over `duration` seconds.
Platform::Tween DoDark(Platform::Image& image, float duration);
Platform::Tween DoLight(Platform::Image& image, float duration);

}  // namespace EffectExtensions
