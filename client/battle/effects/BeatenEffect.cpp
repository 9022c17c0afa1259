/*
 * Shows the result of one damage over the unit it struck and then reports completion. Play picks a
 * handler by the target's side; both defaults go to ShowDamage, which turns the damage into text
 * with DisplayOf, shows it and starts the delayed completion. PlayGenericBeatenAnimation wraps the
 * same ShowDamage in a template animation, a mask and a field shake, and the completion runs in a
 * routine of its own beside it.
 */
#include "client/battle/effects/BeatenEffect.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/FloatCast.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"

namespace Zentro::Glimmark::Effects {

namespace {

std::string Number(float value) { return std::to_string(TruncateToInt32(value)); }

}  // namespace

// A target that is null or has no team counts as an enemy.
void BeatenEffect::Play() {
    const Member* target = damage_->Target();
    const Team* team = target ? target->Team() : nullptr;
    if (team && team->Side() == Side::Ally)
        PlayAllyBeaten();
    else
        PlayEnemyBeaten();
}

void BeatenEffect::PlayAllyBeaten() { ShowDamage(); }
void BeatenEffect::PlayEnemyBeaten() { ShowDamage(); }

void BeatenEffect::DoShowEnemyBeatenMask() {
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowEnemyBeatenMask();
}

void BeatenEffect::DoHideEnemyBeatenMask() {
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideEnemyBeatenMask();
}

BeatenEffect::DamageDisplay BeatenEffect::DisplayOf(const AttackDamage& damage) {
    DamageDisplay shown;
    const Model::Ptr<AttackAction>& attack = damage.Attack();
    const Glimmark::SpellInfo* spell = attack ? attack->SpellInfo().get() : nullptr;
    // Without a spell the attack is displayed as plain damage.
    const SpellType type = spell ? spell->SpellType() : SpellType::Damage;
    switch (type) {
        case SpellType::Damage:
            // Leaves before shake is set, so a missed unit stays still.
            if (damage.IsMiss()) {
                shown.text = "MISS";
                break;
            }
            shown.shake = true;
            // A total of 0 still shakes the unit. The immunity text needs a spell with a damage
            // type other than None; otherwise no text appears.
            if (const float total = damage.TotalDamage(); total > 0) {
                shown.text = Number(total);
                shown.critical = damage.IsCritical();
            } else if (spell && spell->DamageType() != DamageType::None) {
                shown.text = "免疫";
            }
            break;
        // Only the first gain above 0 is shown, in the order HP, DEF, energy: with HP 0, DEF 30
        // and energy 5 the text is "DEF+30".
        case SpellType::Healing:
            shown.healing = true;
            if (const float hp = damage.HPHealing().Value(); hp > 0)
                shown.text = "+" + Number(hp);
            else if (const float def = damage.DEFHealing().Value(); def > 0)
                shown.text = "DEF+" + Number(def);
            else if (const float energy = damage.EnergyHealing().Value(); energy > 0)
                shown.text = "能量+" + Number(energy);
            break;
        case SpellType::Support: break;
    }
    return shown;
}

void BeatenEffect::ShowDamage() {
    const DamageDisplay shown = DisplayOf(*damage_);
    // With no unit to draw on, the number is dropped but the completion below still comes, so the
    // controller is not left waiting.
    if (BattleUnit* unit = GetUnit(damage_->Target())) {
        if (shown.shake) unit->Shake();
        if (!shown.text.empty())
            unit->ShowDamage(shown.text, shown.healing ? SpellType::Healing : SpellType::Damage, shown.critical);
    }
    DelayAndRaiseCompleted();
}

Platform::RoutineHandle BeatenEffect::DelayAndRaiseCompleted() { return Start(DelayRoutine(Self())); }

// The Keep argument stays in the coroutine frame until the routine ends; controller_ is read after
// the wait, so the effect must still exist then.
Platform::Routine BeatenEffect::DelayRoutine(Keep) {
    co_await Platform::WaitSeconds{CompleteAfter};
    controller_->RaiseCompleted();
}

Platform::RoutineHandle BeatenEffect::PlayGenericBeatenAnimation(const std::string& animKey,
                                                                 Platform::Vec2 anchoredPosition,
                                                                 float delayShowDamage) {
    return Start(GenericBeatenRoutine(Self(), animKey, anchoredPosition, delayShowDamage));
}

// The key is taken by value because the caller's string may be gone once the routine suspends.
// With a delay of 0.3 and an animation of 0.8 s, the number shows at 0.3 s, the controller
// completes at 0.5 s and the mask goes at about 0.8 s.
Platform::Routine BeatenEffect::GenericBeatenRoutine(Keep, std::string animKey, Platform::Vec2 anchoredPosition,
                                                     float delay) {
    DoShowEnemyBeatenMask();
    DoShakeEnemyField(0);
    Platform::Tween tween;
    if (TweenAnimation* animation =
            TakeBeside(animKey, GetUnit(damage_->Target()), anchoredPosition.x, anchoredPosition.y))
        tween = animation->Play();
    if (delay > 0) co_await Platform::WaitSeconds{delay};
    ShowDamage();
    Platform::WaitUntil ended = WaitFor(tween);
    co_await ended;
    DoHideEnemyBeatenMask();
}

}  // namespace Zentro::Glimmark::Effects
