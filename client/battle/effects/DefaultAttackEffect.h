#pragma once
// A hero's default attack: aim markers close in over the targeted enemies, each hit strikes every
// target at once, and the markers move on to the next targets between hits. The scene keeps one
// for the whole battle and hands it each later default attack's controller; the markers stay on
// the field between attacks until the scene clears them.
#include <vector>

#include "client/battle/effects/AttackEffect.h"

namespace Zentro::Glimmark::Effects {

class AimEffect;

class DefaultAttackEffect : public AttackEffect {
public:
    explicit DefaultAttackEffect(Model::Ptr<AttackAnimationController> controller);

    // The attack now being played (the one ResetController gave last).
    const Model::Ptr<AttackAnimationController>& Controller() const override { return controller_; }
    using AttackEffect::Controller;
    void PlayToEnemy() override;

    // Takes the controller of the next default attack.
    void ResetController(Model::Ptr<AttackAnimationController> controller);
    // Removes the aim markers from the field; the effect stays for the next attack.
    void Destroy();
    // The first marker aimed at the unit, or null.
    AimEffect* GetAim(const BattleUnit* unit) const;
    // The markers on the field, in target order.
    const std::vector<Model::Ptr<AimEffect>>& AimEffects() const { return aimEffects; }

private:
    Platform::Routine Run(Keep keep);
    // Every marker moved (or made) onto this hit's targets; the tweens to wait for.
    std::vector<Platform::Tween> Aim();

    Model::Ptr<AttackAnimationController> controller_;
    std::vector<Model::Ptr<AimEffect>> aimEffects;
};

}  // namespace Zentro::Glimmark::Effects
