/*
 * Plays the picture of a plain hit on an enemy, picked by the attacker's element, and shows the
 * number without waiting for the picture to end. PlayEnemyBeaten starts a coroutine that brackets
 * the hit with BeforePlay and AfterPlay, so a subclass can add to it without rewriting it.
 */
#include "client/battle/effects/EnemyDefaultBeatenEffect.h"

#include "battle/actions/AttackAction.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "client/ui/animation/TweenAnimation.h"

namespace Zentro::Glimmark::Effects {

std::string EnemyDefaultBeatenEffect::TemplateName(int32_t element) {
    return "Hit" + std::to_string(element) + "Effect";
}

void EnemyDefaultBeatenEffect::PlayEnemyBeaten() { Start(Run(Self())); }

Platform::Routine EnemyDefaultBeatenEffect::Run(Keep) {
    BeforePlay();
    AttackAction* attack = Damage()->Attack().get();
    const Member* attacker = attack ? attack->Actor() : nullptr;
    // With no attack, actor or monster the element is 1, which takes "Hit1Effect".
    const int32_t element = attacker && attacker->Monster() ? static_cast<int32_t>(attacker->Monster()->Element()) : 1;
    Platform::Tween tween;
    if (TweenAnimation* animation = TakeBeside(TemplateName(element), GetUnit(Damage()->Target())))
        tween = animation->Play();
    ShowDamage();
    if (Damage()->IsCritical() || (attack && attack->TotalHit() > 1)) DoShakeEnemyField(0);
    Platform::WaitUntil ended = WaitFor(tween);
    co_await ended;
    AfterPlay();
}

}  // namespace Zentro::Glimmark::Effects
