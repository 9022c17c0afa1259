#include "client/battle/effects/staged/DieoutAxeEffect.h"

#include <algorithm>

#include "battle/actions/AttackAction.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

double SceneSeconds() {
    Engine* engine = Engine::Current();
    return engine ? engine->Time().Time() : 0;
}

}  // namespace

void DieoutAxeEffect::PlayToAlly() {
    // Every hit on the first target, a flash each; with no hit, no flash and no wait.
    std::vector<Strike> strikes;
    for (int32_t i = 0; i < Attack()->TotalHit(); ++i) strikes.push_back({{FirstTarget()}, i});
    PlayFlashPerStrike("E011", std::move(strikes));
}

void DieoutAxeEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine DieoutAxeEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    co_await DoBulletDrop();
    Member* first = FirstTarget();
    Tween axe;
    if (TweenAnimation* animation = TakeBeside("DieoutAxe1", GetUnit(first))) axe = animation->Play();
    // With one hit or none there is nothing to pace (and nothing to divide by).
    const int32_t hits = Attack()->TotalHit();
    if (hits > 1) {
        const double apart = PacedSeconds / hits;
        // Each hit on its own moment from the start, so a frame's lateness does not add up.
        const double start = SceneSeconds();
        for (int32_t i = 0; i + 1 < hits; ++i) {
            co_await WaitSeconds{std::max(0.0, start + (i + 1) * apart - SceneSeconds())};
            RaiseHit(first, i);
        }
    }
    WaitUntil swung = WaitFor(axe);
    co_await swung;
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
