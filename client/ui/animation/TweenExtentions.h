#pragma once
// Tween helpers used across the views: a fade-in, and starting and stopping particle emitters.
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class ParticleSystem;
}  // namespace Platform

namespace TweenExtentions {

// From alpha 0 to the alpha the image has now; `from` is what the callers pass (always 0).
Platform::Tween DoFadeFrom(Platform::Image& image, float from, double duration);
// Shown, rewound and emitting; stopping touches only an emitter that is shown.
void PlayEmitter(Platform::ParticleSystem& emitter);
void StopEmitter(Platform::ParticleSystem& emitter);

}  // namespace TweenExtentions
