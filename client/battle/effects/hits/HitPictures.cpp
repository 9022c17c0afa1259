/*
 * Springs a pooled picture up, holds it, shrinks it away and hands it back, then calls the
 * caller's function. SpringUpAndAway sorts out pictures of the wrong kind before it starts the
 * coroutine, which waits the same time with or without one. The picture is looked up through its
 * Ref after each wait, as it may be gone by then.
 */
#include "client/battle/effects/hits/HitPictures.h"

#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/Effect.h"
#include "client/ui/animation/ScaleEaseAnimation.h"
#include "client/ui/pool/PoolManager.h"

namespace HitPictures {

namespace {

// The unnamed pointer is held by the coroutine itself, which keeps the effect alive until `then`
// has run.
Platform::Routine SpringRoutine(std::shared_ptr<Zentro::Glimmark::Effects::Effect>,
                                Platform::Ref<ScaleEaseAnimation> picture, double hold, float out,
                                std::function<void()> then) {
    if (ScaleEaseAnimation* a = picture.Get()) a->Play();
    co_await Platform::WaitSeconds{hold};
    if (ScaleEaseAnimation* a = picture.Get()) a->PlayOut(out);
    co_await Platform::WaitSeconds{out};
    HandBack(picture);
    then();
}

}  // namespace

void HandBack(const Platform::Ref<TweenAnimation>& instance) {
    if (TweenAnimation* a = instance.Get()) PoolManager::Pool().Destroy(a);
}

Platform::RoutineHandle SpringUpAndAway(std::shared_ptr<Zentro::Glimmark::Effects::Effect> keep,
                                        TweenAnimation* instance, double hold, float out,
                                        std::function<void()> then) {
    auto* picture = dynamic_cast<ScaleEaseAnimation*>(instance);
    // A null instance also fails the cast but has nothing to hand back.
    if (instance && !picture) HandBack(instance);
    return EffectUtility::StartCoroutine(SpringRoutine(std::move(keep), picture, hold, out, std::move(then)));
}

}  // namespace HitPictures
