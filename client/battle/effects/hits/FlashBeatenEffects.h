#pragma once
// Enemies struck by the flash burst or the flying hammer: a white ring beside the enemy that grows
// and fades, the number at once (so the battle goes on 0.2 s after Play).
#include "client/battle/effects/BeatenEffect.h"

namespace Zentro::Glimmark::Effects {

class GrowAndFadeBeatenEffect : public BeatenEffect {
public:
    struct Look {
        const char* templateName;
        float grow;
        double growSeconds;
        double fadeDelay;
        double fadeSeconds;
    };

    GrowAndFadeBeatenEffect(Model::Ptr<AttackDamage> damage, Model::Ptr<AnimationController> controller, Look look)
        : BeatenEffect(std::move(damage), std::move(controller)), look_(look) {}
    void PlayEnemyBeaten() override;

private:
    Platform::Routine Routine(Keep keep);
    Look look_;
};

class FlashburstBeatenEffect final : public GrowAndFadeBeatenEffect {
public:
    FlashburstBeatenEffect(Model::Ptr<AttackDamage> damage, Model::Ptr<AnimationController> controller)
        : GrowAndFadeBeatenEffect(std::move(damage), std::move(controller), {"Flashburst3", 1.2f, 0.5, 0, 0.5}) {}
};

class FlyHammerBeatenEffect final : public GrowAndFadeBeatenEffect {
public:
    FlyHammerBeatenEffect(Model::Ptr<AttackDamage> damage, Model::Ptr<AnimationController> controller)
        : GrowAndFadeBeatenEffect(std::move(damage), std::move(controller), {"FlyHammer2", 1.5f, 0.3, 0.2, 0.1}) {}
};

}  // namespace Zentro::Glimmark::Effects
