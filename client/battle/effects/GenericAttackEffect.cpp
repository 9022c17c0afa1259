#include "client/battle/effects/GenericAttackEffect.h"

#include "client/ui/core/UIDispatcher.h"

namespace Zentro::Glimmark::Effects {

void GenericAttackEffect::Play() {
    if (CompleteIfNoTargets()) return;
    // Queued, not run: the core listens to the controller only once Play has returned. Kept
    // through a pause, as the core still waits for them.
    auto self = std::static_pointer_cast<GenericAttackEffect>(shared_from_this());
    UIDispatcher::Queue([self] { self->RaiseHitAll(); });
    UIDispatcher::Queue([self] { self->RaiseCompleted(); });
}

}  // namespace Zentro::Glimmark::Effects
