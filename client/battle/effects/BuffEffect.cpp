/*
 * Plays a buff action by its type and completes the controller after a short delay. In the default
 * handlers attaching and detaching only wait, while triggering first puts its numbers over the
 * target. Subclasses can replace a handler, but must then see to the completion themselves, since
 * Play does not raise it.
 */
#include "client/battle/effects/BuffEffect.h"

#include "battle/actions/BuffAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/units/BuffDamage.h"
#include "battle/units/FloatCast.h"
#include "client/battle/units/BattleUnit.h"

namespace Zentro::Glimmark::Effects {

void BuffEffect::Play() {
    switch (action_->Action()) {
        case ActionType::AttachBuff: DoAttachAnimation(); break;
        case ActionType::TriggerBuff: DoTriggerAnimation(); break;
        default: DoDetachAnimation(); break;
    }
}

void BuffEffect::RaiseCompleted() { controller_->RaiseCompleted(); }

void BuffEffect::DoAttachAnimation() { DelayAndRaiseCompleted(DefaultDelay); }

// The completion does not depend on the numbers: it is started even when ShowTriggerDamage finds
// nothing to show.
void BuffEffect::DoTriggerAnimation() {
    ShowTriggerDamage();
    DelayAndRaiseCompleted(DefaultDelay);
}

void BuffEffect::DoDetachAnimation() { DelayAndRaiseCompleted(DefaultDelay); }

// Unlike a hit's display, gains are listed together: a total of 12 with HP 5 and energy 3 gives
// three numbers, in that order. An empty list means nothing rose above 0.
std::vector<BuffEffect::Number> BuffEffect::TriggerNumbers(const Glimmark::Damage& damage) {
    auto text = [](float v) { return std::to_string(TruncateToInt32(v)); };
    std::vector<Number> numbers;
    if (const float total = damage.TotalDamage(); total > 0) numbers.push_back({text(total), false});
    if (const float hp = damage.HPHealing().Value(); hp > 0) numbers.push_back({"+" + text(hp), true});
    if (const float def = damage.DEFHealing().Value(); def > 0) numbers.push_back({"DEF+" + text(def), true});
    if (const float energy = damage.EnergyHealing().Value(); energy > 0)
        numbers.push_back({"能量+" + text(energy), true});
    return numbers;
}

void BuffEffect::ShowTriggerDamage() {
    // Any other kind of action gives null here and shows no numbers.
    const auto* trigger = dynamic_cast<const TriggerBuffAction*>(action_.get());
    if (!trigger || !trigger->Damage()) return;
    BattleUnit* unit = GetUnit(trigger->Target());
    if (!unit) return;
    for (const Number& n : TriggerNumbers(*trigger->Damage()))
        unit->ShowDamage(n.text, n.healing ? SpellType::Healing : SpellType::Damage, false);
}

Platform::RoutineHandle BuffEffect::DelayAndRaiseCompleted(double delay) { return Start(DelayRoutine(Self(), delay)); }

Platform::Routine BuffEffect::DelayRoutine(Keep, double delay) {
    co_await Platform::WaitSeconds{delay};
    controller_->RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
