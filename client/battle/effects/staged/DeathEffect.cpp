/*
 * Plays a death animation over the first target, adds a glow tinted by the caster's element, then
 * reports the hits and completion. On the enemy side one routine runs every stage in order,
 * between darkening and lightening the background; the ally side hands over to a generic enemy
 * attack instead.
 */
#include "client/battle/effects/staged/DeathEffect.h"

#include "battle/actions/AttackAction.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/widgets/ColorHelper.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void DeathEffect::PlayToAlly() { PlayGenericEnemyAttack("E008"); }

void DeathEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine DeathEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoRuneAnimation();
    const Ref<BattleUnit> target(GetUnit(FirstTarget()));
    Tween death;
    if (TweenAnimation* animation = TakeAtUnit("Death1", target.Get())) death = animation->Play();
    co_await WaitSeconds{GlowAfter};

    Ref<Image> glow;
    if (TweenAnimation* animation = TakeAtUnit("BloodSacrifice2", target.Get()))
        if (Image* image = animation->GetNode().GetComponent<Image>()) {
            const Member* actor = Attack()->Actor();
            // A missing actor, or one without a monster, falls back to Light, so the glow has a
            // colour either way.
            const Element element = actor && actor->Monster() ? actor->Monster()->Element() : Element::Light;
            image->color = ColorHelper::ChangeAlpha(ColorHelper::GetCareerColor(element), 0);
            ViewTweens::Alpha(*image, 1, GlowInSeconds);
            glow = image;
        }
    co_await WaitSeconds{GlowInSeconds};

    if (Image* image = glow.Get()) {
        // Nothing below waits for this 0.5 second fade, so the callback keeps its own copy of the
        // handle and can still return the node after the routine's locals are gone.
        const Ref<Node> handle(image->GetNode());
        ViewTweens::Alpha(*image, 0, GlowOutSeconds).OnComplete([handle] { PoolManager::Pool().Destroy(handle); });
    }
    // The two waits above add up to 0.8 + 0.2 = 1 second, so a shorter death animation does not
    // bring the hits forward.
    WaitUntil died = WaitFor(death);
    co_await died;
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
