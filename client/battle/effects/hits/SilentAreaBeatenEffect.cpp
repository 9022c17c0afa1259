/*
 * Runs one coroutine of three timed stages: the ring shrinks onto the unit, the lock springs up as
 * the damage is shown, and the lock shrinks again. Both pictures are children of the unit, and
 * both are handed back at the end, when the mask is hidden too. The stages start at 0, 0.5 and 0.9
 * s and the last ends at 1.2 s.
 */
#include "client/battle/effects/hits/SilentAreaBeatenEffect.h"

#include "battle/units/AttackDamage.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/hits/HitPictures.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

// A child of the unit at its origin, local scale (s, s, 1).
Ref<TweenAnimation> OnUnit(const char* key, BattleUnit* unit, float scale) {
    // A null unit or a missing template gives an empty Ref, which the callers test before scaling.
    TweenAnimation* instance = unit ? EffectFactory::CreateAnimation(key) : nullptr;
    if (!instance) return {};
    Node& node = instance->GetNode();
    node.SetParent(&unit->GetNode(), false);
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale({scale, scale, 1});
    return instance;
}

}  // namespace

void SilentAreaBeatenEffect::Play() { Start(Routine(Self())); }

// Fixed waits only: without a picture the number and the completion keep their moments.
Platform::Routine SilentAreaBeatenEffect::Routine(Keep) {
    DoShowEnemyBeatenMask();
    DoShakeEnemyField(0);
    EffectFactory::PlaySound("SD_SilentArea");
    BattleUnit* unit = GetUnit(Damage()->Target());
    Ref<TweenAnimation> ring = OnUnit("SilentArea1", unit, 1);
    if (TweenAnimation* a = ring.Get()) Tweens::Scale(a->GetNode(), {0, 0, 1}, CloseSeconds).SetEase(Ease::InBack);
    co_await WaitSeconds{CloseSeconds};

    // The unit is looked up anew, since the pointer from before the wait may be stale. Scale 0
    // keeps the lock unseen until its tween opens it.
    Ref<TweenAnimation> lock = OnUnit("SilentArea2", GetUnit(Damage()->Target()), 0);
    if (TweenAnimation* a = lock.Get()) Tweens::Scale(a->GetNode(), {1, 1, 1}, LockSeconds).SetEase(Ease::OutBack);
    ShowDamage();
    co_await WaitSeconds{LockSeconds};

    if (TweenAnimation* a = lock.Get()) Tweens::Scale(a->GetNode(), {0, 0, 1}, UnlockSeconds);
    co_await WaitSeconds{UnlockSeconds};

    HitPictures::HandBack(ring);
    HitPictures::HandBack(lock);
    DoHideEnemyBeatenMask();
}

}  // namespace Zentro::Glimmark::Effects
