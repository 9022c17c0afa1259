#pragma once
// The spells whose routine is one stage: an opening (the rune, or the launch with or without the
// bullets), one template played on every target, on the first one or at a point of the effect
// layer, then every hit at once when the last instance's animation ends, and a closing. Each class
// is a row of what it opens with, shows and where; SilentArea shows nothing and strikes right
// after the rune.
#include "client/battle/effects/ActiveEffect.h"
#include "platform/engine/Vector.h"

namespace Platform {
class Node;
}

namespace Zentro::Glimmark::Effects {

struct OneTemplateSpell {
    enum class Opening { Launch, LaunchAndBullets, Rune, RuneAndHealing };
    enum class Place { OnEachTarget, OnFirstTarget, AtPoint };

    // Null: no template.
    const char* templateName;
    Opening opening;
    Place place;
    // The offset from a target, or the point on the layer.
    Platform::Vec2 at;
    // The flash of an enemy's cast; null: one routine for heroes and enemies alike.
    const char* enemyFlash;
    // Handed back before the hits rather than left to end by itself.
    bool handBackBeforeHits = false;
    // The white flash right after the hits.
    bool flashAfterHits = false;
};

class OneTemplateEffect : public ActiveEffect {
public:
    static constexpr float FlashSeconds = 0.2f;

    OneTemplateEffect(Model::Ptr<AttackAnimationController> controller, const OneTemplateSpell& spell)
        : ActiveEffect(std::move(controller)), spell_(spell) {}

    // A class without an enemy flash plays its routine for either side.
    void Play() override;
    void PlayToEnemy() override;
    void PlayToAlly() override;

private:
    Platform::Routine Run(Keep keep);
    Platform::Tween PlaceTemplates(Platform::Ref<Platform::Node>& placed);

    const OneTemplateSpell& spell_;
};

class FlyHammerEffect : public OneTemplateEffect {
public:
    explicit FlyHammerEffect(Model::Ptr<AttackAnimationController> controller);
};

class GodEclipseEffect : public OneTemplateEffect {
public:
    explicit GodEclipseEffect(Model::Ptr<AttackAnimationController> controller);
};

class ThunderRunEffect : public OneTemplateEffect {
public:
    explicit ThunderRunEffect(Model::Ptr<AttackAnimationController> controller);
};

class PyroblastEffect : public OneTemplateEffect {
public:
    explicit PyroblastEffect(Model::Ptr<AttackAnimationController> controller);
};

class PetrifyEffect : public OneTemplateEffect {
public:
    explicit PetrifyEffect(Model::Ptr<AttackAnimationController> controller);
};

class PietyWardEffect : public OneTemplateEffect {
public:
    explicit PietyWardEffect(Model::Ptr<AttackAnimationController> controller);
};

class WarCryEffect : public OneTemplateEffect {
public:
    explicit WarCryEffect(Model::Ptr<AttackAnimationController> controller);
};

class SilentAreaEffect : public OneTemplateEffect {
public:
    explicit SilentAreaEffect(Model::Ptr<AttackAnimationController> controller);
};

}  // namespace Zentro::Glimmark::Effects
