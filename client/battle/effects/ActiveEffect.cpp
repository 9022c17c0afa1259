/*
 * Plays an active spell as nested routines: the launch awaits the rune, and the attack routines
 * darken the background, await the launch, show their own animation, raise the hits and
 * completion, then lighten it again. Each routine is started through Start and receives Self() as
 * a parameter, which its coroutine frame holds until it ends. The rune is shared state:
 * RuneRoutine stores it in runeAnimation and AnimateHideRune takes it out, normally when
 * completion is raised.
 */
#include "client/battle/effects/ActiveEffect.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectExtensions.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EnemyEffect.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/widgets/ColorHelper.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Renderer.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

// A null member and one without monster data both count as Light, so tinting always has an element
// to use.
Element ElementOf(const Member* member) {
    return member && member->Monster() ? member->Monster()->Element() : Element::Light;
}

// Colours just the first image found under the animation; without one it changes nothing.
void Tint(TweenAnimation& animation, Color color) {
    if (Image* image = animation.GetNode().GetComponentInChildren<Image>(true)) image->color = color;
}

}  // namespace

// Completion also takes the rune away, so a routine that ends in RaiseCompleted needs no hide call
// of its own.
void ActiveEffect::RaiseCompleted() {
    AttackEffect::RaiseCompleted();
    AnimateHideRune();
}

void ActiveEffect::PlayToAlly() { Start(EnemyRoutine(Self())); }

// The enemy effect is started but not awaited: the rune shrinks and the background lightens
// EnemyHideRuneAfter seconds after its start, however long it plays. This routine doesn't raise
// completion, so it hides the rune itself.
Routine ActiveEffect::EnemyRoutine(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    std::make_shared<EnemyEffect>(Controller())->Play();
    co_await WaitSeconds{EnemyHideRuneAfter};
    AnimateHideRune();
    DoLightBackground();
}

void ActiveEffect::DoDarkBackground() {
    Battle* battle = Battle::Current();
    if (Image* mask = battle ? battle->DarkMask.Get() : nullptr) EffectExtensions::DoDark(*mask, DarkSeconds);
}

void ActiveEffect::DoLightBackground() {
    Battle* battle = Battle::Current();
    if (Image* mask = battle ? battle->DarkMask.Get() : nullptr) EffectExtensions::DoLight(*mask, LightSeconds);
}

RoutineHandle ActiveEffect::DoRuneAnimation() { return Start(RuneRoutine(Self())); }

Routine ActiveEffect::RuneRoutine(Keep) {
    const Member* actor = Attack()->Actor();
    BattleUnit* caster = GetUnit(actor);
    EffectUtility::PlaySound("SD_RUNE", 0);
    TweenAnimation* rune = caster ? TakeOnLayer("Rune") : nullptr;
    // Stored even when null, so a later hide can't act on the rune of an earlier run.
    runeAnimation = rune;
    if (rune) {
        Node& node = rune->GetNode();
        node.SetLocalScale({0, 0, 1});
        node.SetPosition(caster->GetNode().Position());
        Tint(*rune, ColorHelper::GetCareerColor(ElementOf(actor)));
        // Not awaited: the rune grows while the hold below is already running.
        Tweens::Scale(node, {1, 1, 1}, RuneScaleSeconds);
    }
    // Held even when no caster or rune was found, so the steps that follow keep their timing.
    co_await WaitSeconds{RuneHoldSeconds};
}

RoutineHandle ActiveEffect::DoLaunchAnimation() { return Start(LaunchRoutine(Self())); }

Routine ActiveEffect::LaunchRoutine(Keep) {
    co_await DoRuneAnimation();
    const Member* actor = Attack()->Actor();
    EffectUtility::PlaySound("SD_SPELL_LAUNCH", 0);
    // Looked up only after the rune's wait, because the caster may have gone in the meantime. The
    // sound and the hold below don't depend on it.
    if (BattleUnit* caster = GetUnit(actor))
        if (TweenAnimation* launch = EffectFactory::CreateAnimation("SpellLaunchEffect")) {
            const Color tint = ColorHelper::GetActiveEffectColor(ElementOf(actor));
            // Renderers take their tint through the material, images through their colour, so the
            // launch effect needs both steps.
            for (Renderer* r : launch->GetNode().GetComponentsInChildren<Renderer>(true))
                r->material()->SetColor("_TintColor", tint);
            Tint(*launch, tint);
            const Vec3 at = caster->GetNode().Position();
            launch->GetNode().SetPosition({at.x, at.y + LaunchRise, at.z});
            // A pooled instance plays once per use only when told to.
            launch->Play();
        }
    co_await WaitSeconds{LaunchHoldSeconds};
}

RoutineHandle ActiveEffect::DoBulletDrop() { return Start(BulletRoutine(Self())); }

// Drops one bullet on each target that has a living unit. The loop never suspends, so the bullets
// start together and a single wait of BulletSeconds covers them all.
Routine ActiveEffect::BulletRoutine(Keep) {
    const Color tint = ColorHelper::GetActiveEffectColor(ElementOf(Attack()->Actor()));
    bool started = false;
    // Walks a copy of the list, so a change to the targets during the loop can't invalidate the
    // iteration.
    if (const Model::Ptr<Targets>& targets = Attack()->Targets())
        for (const Model::Ptr<Target>& target : std::vector<Model::Ptr<Target>>(targets->TargetList())) {
            BattleUnit* unit = target ? GetUnit(target->Member()) : nullptr;
            TweenAnimation* bullet = unit ? EffectFactory::CreateAnimation("SpellBullet") : nullptr;
            if (!bullet) continue;
            Tint(*bullet, tint);
            Node& node = bullet->GetNode();
            // Under the unit's node the bullet moves along with its target, and the drop is a
            // plain path from height BulletHeight to the unit's own zero point.
            node.SetParent(&unit->GetNode(), false);
            node.SetLocalScale({1, 1, 1});
            RectTransform* rt = &RectTransform::Of(node);
            rt->anchoredPosition({0, BulletHeight});
            Ref<Node> handle(node);
            started = true;
            Tweens::To<Vec2>([rt] { return rt->anchoredPosition(); }, [rt](Vec2 v) { rt->anchoredPosition(v); },
                             Vec2{0, 0}, BulletSeconds)
                .SetEase(Ease::InQuad)
                .SetTarget(node)
                .OnComplete([handle] { PoolManager::Pool().Destroy(handle); });
        }
    // The last bullet's time rather than its tween, which dies with a unit that goes meanwhile:
    // the hits keep their moment. No bullet, no wait.
    if (started) co_await WaitSeconds{BulletSeconds};
}

RoutineHandle ActiveEffect::PlayGenericEnemyAttack(const std::string& animationKey) {
    return Start(GenericEnemyRoutine(Self(), animationKey));
}

// The key is taken by value because the routine outlives the call that passed it; a reference
// could dangle after the first wait.
Routine ActiveEffect::GenericEnemyRoutine(Keep, std::string animationKey) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    EffectUtility::ShakeBattleField();
    Tween tween;
    Ref<Node> flash;
    if (TweenAnimation* animation = TakeOnLayer(animationKey)) {
        LayoutExtentions::FillInParent(RectTransform::Of(animation->GetNode()));
        // A Ref rather than a pointer, since the node may be destroyed during the wait below; it
        // is tested before going back to the pool.
        flash = Ref<Node>(animation->GetNode());
        tween = animation->Play();
    }
    Platform::WaitUntil ended = WaitFor(tween);
    co_await ended;
    // The flash has faded out by its end; handed back, the next enemy cast takes it again.
    if (flash.Alive()) PoolManager::Pool().Destroy(flash);
    // Hits come once the animation has ended and before completion, which also hides the rune.
    RaiseHitAll();
    RaiseCompleted();
    // Fetched after the waits, when the battle may already be gone.
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideDamageLayer();
    DoLightBackground();
}

Platform::RoutineHandle ActiveEffect::PlayFlashPerStrike(std::string flashKey, std::vector<Strike> strikes,
                                                         double interval) {
    return Start(FlashPerStrikeRoutine(Self(), std::move(flashKey), std::move(strikes), interval));
}

// Shakes, flashes and raises hits once per strike, `interval` seconds apart. The hits land as
// their flash starts, not at its end as in GenericEnemyRoutine.
Routine ActiveEffect::FlashPerStrikeRoutine(Keep, std::string flashKey, std::vector<Strike> strikes,
                                            double interval) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    Tween last;
    std::vector<Ref<Node>> flashes;
    for (const Strike& strike : strikes) {
        EffectUtility::ShakeBattleField();
        // Reset for each strike, so the wait after the loop never falls back on an earlier flash
        // when the last strike got none.
        last = {};
        if (TweenAnimation* flash = TakeOnLayer(flashKey)) {
            LayoutExtentions::FillInParent(RectTransform::Of(flash->GetNode()));
            flashes.emplace_back(flash->GetNode());
            // The cast is null for other animation types, which then use their normal Play.
            auto* enemy = dynamic_cast<EnemyAnimation*>(flash);
            last = enemy ? enemy->QuickPlay() : flash->Play();
        }
        for (Member* member : strike.members) RaiseHit(member, strike.hit);
        // Also follows the last strike: three strikes at 0.5 s take 1.5 s before the last flash is
        // waited for.
        co_await WaitSeconds{interval};
    }
    // No strike, no flash to wait for.
    if (!strikes.empty()) {
        Platform::WaitUntil ended = WaitFor(last);
        co_await ended;
    }
    RaiseCompleted();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideDamageLayer();
    DoLightBackground();
    // Each flash ends before the next one's, so the last one's end frees them all; handed back,
    // the next cast takes them again.
    for (const Ref<Node>& flash : flashes)
        if (flash.Alive()) PoolManager::Pool().Destroy(flash);
}

// Shrinks the rune in the time it took to grow, then returns it to the pool.
void ActiveEffect::AnimateHideRune() {
    TweenAnimation* rune = runeAnimation.Get();
    // Cleared before the tween starts, so a second call finds nothing and the rune is handed back
    // once.
    runeAnimation = {};
    if (!rune || rune->IsBeingDestroyed()) return;
    Ref<Node> handle(rune->GetNode());
    Tweens::Scale(rune->GetNode(), {0, 0, 1}, RuneScaleSeconds).OnComplete([handle] {
        PoolManager::Pool().Destroy(handle);
    });
}

}  // namespace Zentro::Glimmark::Effects
