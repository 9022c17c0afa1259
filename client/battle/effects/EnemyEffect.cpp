/*
 * Shows an enemy's attack as one animation on the effect layer, with the template picked by damage
 * type. Play completes at once when there are no targets; otherwise a coroutine shows the damage
 * layer, shakes the field, waits for the animation and then raises the hits before the completion.
 */
#include "client/battle/effects/EnemyEffect.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"

namespace Zentro::Glimmark::Effects {

namespace {

DamageType DamageTypeOf(AttackAction& attack) {
    // The spell's own info wins over the attack's. With neither the result is None, which Run
    // plays with the magic template.
    if (const Model::Ptr<Glimmark::Spell> spell = attack.Spell())
        if (const Model::Ptr<Glimmark::SpellInfo>& info = spell->SpellInfo()) return info->DamageType();
    const Model::Ptr<Glimmark::SpellInfo>& info = attack.SpellInfo();
    return info ? info->DamageType() : DamageType::None;
}

}  // namespace

void EnemyEffect::Play() {
    if (CompleteIfNoTargets()) return;
    Start(Run(Self()));
}

Platform::Routine EnemyEffect::Run(Keep) {
    const char* key = DamageTypeOf(*Attack()) == DamageType::Physics ? PhysicsTemplate : MagicTemplate;
    Platform::Tween tween;
    if (TweenAnimation* animation = TakeOnLayer(key)) {
        Platform::Node& node = animation->GetNode();
        node.SetLocalScale({1, 1, 1});
        node.SetLocalPosition({0, 0, 0});
        tween = animation->Play();
    }
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowDamageLayer();
    EffectUtility::ShakeBattleField();
    Platform::WaitUntil ended = WaitFor(tween);
    co_await ended;
    // The layer is fetched again because it may have changed during the wait.
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideDamageLayer();
    RaiseHitAll();
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
