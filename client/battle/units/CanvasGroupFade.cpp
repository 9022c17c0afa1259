/*
 * Builds a tween that reads and writes the group's alpha through a weak reference, so a step that
 * finds the group gone reads 0 and writes nothing.
 */
#include "client/battle/units/CanvasGroupFade.h"

#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"

namespace CanvasGroupFade {

Platform::Tween To(Platform::CanvasGroup& group, float alpha, double duration) {
    const Platform::Ref<Platform::CanvasGroup> ref(group);
    return Platform::Tweens::To<float>([ref] { return ref ? ref->alpha : 0.f; },
                                       [ref](float a) {
                                           if (Platform::CanvasGroup* g = ref.Get()) g->alpha = a;
                                       },
                                       alpha, duration)
        .SetTarget(group);
}

}  // namespace CanvasGroupFade
