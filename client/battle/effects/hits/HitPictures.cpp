#include "client/battle/effects/hits/HitPictures.h"

#include "client/ui/animation/ScaleEaseAnimation.h"
#include "client/ui/pool/PoolManager.h"

namespace HitPictures {

ScaleEaseAnimation* AsScaleEase(TweenAnimation* instance) {
    if (!instance) return nullptr;
    if (auto* ease = dynamic_cast<ScaleEaseAnimation*>(instance)) return ease;
    HandBack(instance);
    return nullptr;
}

void HandBack(const Platform::Ref<TweenAnimation>& instance) {
    if (TweenAnimation* a = instance.Get()) PoolManager::Pool().Destroy(a);
}

}  // namespace HitPictures
