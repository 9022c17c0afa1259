#include "client/battle/effects/DefaultAttackEffect.h"

#include "client/ui/core/UIDispatcher.h"

namespace Zentro::Glimmark::Effects {

DefaultAttackEffect::DefaultAttackEffect(Model::Ptr<AttackAnimationController> controller)
    : AttackEffect(controller), controller_(std::move(controller)) {}

void DefaultAttackEffect::ResetController(Model::Ptr<AttackAnimationController> controller) {
    controller_ = std::move(controller);
}

// Until the aim markers are built, each default attack strikes all its targets at the
// dispatcher's next turn, as the generic attack does; the controller is the one of this attack,
// not whichever the kept effect holds when the action runs.
void DefaultAttackEffect::PlayToEnemy() {
    auto self = std::static_pointer_cast<DefaultAttackEffect>(shared_from_this());
    Model::Ptr<AttackAnimationController> controller = controller_;
    UIDispatcher::Queue([self, controller] {
        self->ResetController(controller);
        self->RaiseHitAll();
        controller->RaiseCompleted();
    });
}

void DefaultAttackEffect::Destroy() {}

}  // namespace Zentro::Glimmark::Effects
