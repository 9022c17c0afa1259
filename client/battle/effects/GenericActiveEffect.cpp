#include "client/battle/effects/GenericActiveEffect.h"

namespace Zentro::Glimmark::Effects {

void GenericActiveEffect::PlayToEnemy() { Start(Run()); }

Platform::Routine GenericActiveEffect::Run() {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    co_await DoBulletDrop();
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
