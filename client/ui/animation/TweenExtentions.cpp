/*
 * Free helpers that keep no state: the fade hands its tween to the caller, and the emitter pair
 * switches emission on and off along with playing and stopping.
 */
#include "client/ui/animation/TweenExtentions.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"

using namespace Platform;

namespace TweenExtentions {

Tween DoFadeFrom(Image& image, float /*from*/, double duration) {
    // Read before it is zeroed, because it is the fade's end value: an image at 0.8 goes from 0 to
    // 0.8.
    const float alpha = image.color.a;
    image.color.a = 0;
    Image* i = &image;
    return Tweens::Alpha([i] { return i->color; }, [i](Color c) { i->color = c; }, alpha, duration).SetTarget(image.GetNode());
}

void PlayEmitter(ParticleSystem& emitter) {
    Node& node = emitter.GetNode();
    if (!node.ActiveSelf()) node.SetActive(true);
    emitter.Clear(true);
    // StopEmitter leaves emission off, so it has to be turned on again here.
    emitter.emission.enabled = true;
    emitter.Play(true);
}

void StopEmitter(ParticleSystem& emitter) {
    if (!emitter.GetNode().ActiveInHierarchy()) return;
    emitter.emission.enabled = false;
    emitter.Stop(true);
}

}  // namespace TweenExtentions
