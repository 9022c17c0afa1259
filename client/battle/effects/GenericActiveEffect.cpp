/*
 * Runs launch and bullet drop in turn, then raises the hits and the completion before the
 * background is lightened.
 */
#include "client/battle/effects/GenericActiveEffect.h"

namespace Zentro::Glimmark::Effects {

void GenericActiveEffect::PlayToEnemy() { Start(Run(Self())); }

Platform::Routine GenericActiveEffect::Run(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    co_await DoBulletDrop();
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
