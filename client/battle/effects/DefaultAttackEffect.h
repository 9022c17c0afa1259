#pragma once
// A hero's default attack. The scene keeps one for the whole battle and hands it each later
// default attack's controller. Declared here for the scene; the factory does not make it yet, so
// default attacks fall back to GenericAttackEffect until its aim markers are built.
#include "client/battle/effects/AttackEffect.h"

namespace Zentro::Glimmark::Effects {

class DefaultAttackEffect : public AttackEffect {
public:
    explicit DefaultAttackEffect(Model::Ptr<AttackAnimationController> controller);

    // The attack now being played (the one ResetController gave last).
    const Model::Ptr<AttackAnimationController>& Controller() const override { return controller_; }
    using AttackEffect::Controller;
    void PlayToEnemy() override;

    // Takes the controller of the next default attack.
    void ResetController(Model::Ptr<AttackAnimationController> controller);
    // Removes the aim markers from the field.
    void Destroy();

private:
    Model::Ptr<AttackAnimationController> controller_;
};

}  // namespace Zentro::Glimmark::Effects
