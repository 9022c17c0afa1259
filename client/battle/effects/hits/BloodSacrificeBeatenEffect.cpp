/*
 * Plays a fixed timeline on a struck enemy: first the drop, then two circles, an eye and a light
 * that overlap. One coroutine runs it all, taking pooled pictures, starting tweens on them and
 * handing each back once its part is over. The tweens are not awaited, so the waits between the
 * steps must stay in line with the tween lengths.
 */
#include "client/battle/effects/hits/BloodSacrificeBeatenEffect.h"

#include "battle/units/AttackDamage.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/hits/HitPictures.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

using HitPictures::HandBack;

// Starts from zero so that the first frame shows nothing; z stays 1 throughout.
void GrowFromNothing(TweenAnimation& instance, float to, double seconds) {
    instance.GetNode().SetLocalScale({0, 0, 1});
    Tweens::Scale(instance.GetNode(), {to, to, 1}, seconds);
}

// Null both when the picture was not taken or has gone and when its node has no Image, so callers
// need one check.
Image* ImageOf(const Ref<TweenAnimation>& instance) {
    TweenAnimation* a = instance.Get();
    return a ? a->GetNode().GetComponent<Image>() : nullptr;
}

}  // namespace

void BloodSacrificeBeatenEffect::PlayEnemyBeaten() { Start(Routine(Self())); }

// Every wait but the drop's own animation is of fixed length, so a missing picture or unit
// leaves the number and the completion at their moments.
Platform::Routine BloodSacrificeBeatenEffect::Routine(Keep) {
    DoShowEnemyBeatenMask();
    DoShakeEnemyField(1);
    EffectFactory::PlaySound("SD_BloodSacrifice");

    BattleUnit* unit = GetUnit(Damage()->Target());
    Tween dropTween;
    Ref<TweenAnimation> drop = TakeBeside("BloodSacrifice3", unit, 0, DropRise);
    if (TweenAnimation* a = drop.Get()) dropTween = a->Play();
    Platform::WaitUntil dropped = WaitFor(dropTween);
    co_await dropped;
    HandBack(drop);

    // The unit may have gone while the drop fell.
    unit = GetUnit(Damage()->Target());
    Ref<TweenAnimation> circle = TakeAtUnit("BloodSacrifice4", unit);
    Ref<TweenAnimation> outer = TakeAtUnit("BloodSacrifice5", unit);
    if (TweenAnimation* a = outer.Get()) GrowFromNothing(*a, 1.3f, 0.3);
    // Under the unit's parent, at the unit's place.
    Ref<TweenAnimation> eye = TakeBeside("BloodSacrifice1", unit);
    if (TweenAnimation* a = eye.Get()) GrowFromNothing(*a, 1, 0.4);
    Ref<TweenAnimation> light = TakeAtUnit("BloodSacrifice2", unit);
    if (Image* image = ImageOf(light)) {
        image->color = {1, 1, 1, 0};
        // Counted from the drop's end, the light is invisible until 0.2 s and full at 0.4 s,
        // before its fade-out starts at 0.5 s.
        ViewTweens::Alpha(*image, 1, 0.2).SetDelay(0.2);
    }
    co_await WaitSeconds{0.15};

    HandBack(circle);
    co_await WaitSeconds{0.15};

    constexpr double OuterFade = 0.2;
    // 0.3 s have passed here, just the time the outer circle needs to reach its full 1.3 scale.
    if (TweenAnimation* a = outer.Get())
        if (auto* group = a->GetNode().GetComponent<CanvasGroup>()) ViewTweens::Fade(*group, 0, OuterFade);
    co_await WaitSeconds{OuterFade};

    HandBack(outer);
    if (Image* image = ImageOf(light)) ViewTweens::Alpha(*image, 0, 0.5);
    co_await WaitSeconds{0.2};

    constexpr double EyeFade = 0.5;
    if (Image* image = ImageOf(eye)) ViewTweens::Alpha(*image, 0, EyeFade);
    // 0.15 + 0.15 + 0.2 + 0.2 = 0.7 s after the drop.
    ShowDamage();
    DoHideEnemyBeatenMask();
    co_await WaitSeconds{EyeFade};

    // At 1.2 s both fades are over: the light's ended at 1.0 s, the eye's just now.
    HandBack(light);
    HandBack(eye);
}

}  // namespace Zentro::Glimmark::Effects
