/*
 * Grows a light over the caster, sends three waves out from it while notes play across the layer,
 * then reports the hits and completion when the notes end. The waves run on their own and hand
 * themselves back, while the routine keeps the light and the notes and returns both after its last
 * wait.
 */
#include "client/battle/effects/staged/RequiemEffect.h"

#include "battle/actions/AttackAction.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/staged/StagedEffects.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void RequiemEffect::Wave(BattleUnit* caster) {
    TweenAnimation* wave = TakeAtUnit("Requiem2", caster);
    if (!wave) return;
    Node& node = wave->GetNode();
    node.SetAsFirstSibling();
    RectTransform& rect = RectTransform::Of(node);
    // A pooled wave comes back at its last size.
    rect.sizeDelta({StagedEffects::RequiemWaveSize, StagedEffects::RequiemWaveSize});
    // The callback holds its own handle because this method returns long before the wave has
    // spread.
    const Ref<Node> handle(node);
    ViewTweens::Size(rect, {WaveSize, WaveSize}, WaveSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([handle] { PoolManager::Pool().Destroy(handle); });
}

void RequiemEffect::PlayToAlly() { PlayGenericEnemyAttack("E008"); }

void RequiemEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine RequiemEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoRuneAnimation();
    EffectFactory::PlaySound("SD_Requiem");
    const Ref<BattleUnit> caster(GetUnit(Attack()->Actor()));
    Ref<Node> light;
    if (TweenAnimation* animation = TakeAtUnit("Requiem1", caster.Get())) {
        Node& node = animation->GetNode();
        node.SetLocalScale({0, 0, 1});
        Tweens::Scale(node, {1, 1, 1}, LightSeconds);
        light = node;
    }
    // Matches the growth above, so the light is at full size before the first wave leaves it.
    co_await WaitSeconds{LightSeconds};

    Ref<Node> notes;
    Tween notesTween;
    if (TweenAnimation* animation = TakeOnLayer("Requiem3")) {
        LayoutExtentions::FillInParent(RectTransform::Of(animation->GetNode()));
        notesTween = animation->Play();
        notes = animation->GetNode();
    }
    // A wave spreads for 0.3 seconds and the next starts after 0.15, so each new one sets out when
    // the one before is halfway through its time. The third starts at 0.3 and is done at 0.6.
    Wave(caster.Get());
    co_await WaitSeconds{WaveApart};
    Wave(caster.Get());
    co_await WaitSeconds{WaveApart};
    Wave(caster.Get());
    co_await WaitSeconds{WaveSeconds};

    // The shrink has no wait of its own; it plays during whatever is left of the notes, and the
    // light is handed back when they end.
    if (Node* node = light.Get()) Tweens::Scale(*node, {0, 0, 1}, LightSeconds);
    WaitUntil sung = WaitFor(notesTween);
    co_await sung;
    if (light) PoolManager::Pool().Destroy(light);
    if (notes) PoolManager::Pool().Destroy(notes);
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
