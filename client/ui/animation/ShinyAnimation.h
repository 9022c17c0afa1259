#pragma once
// A shine that sweeps over the element's image every Interval seconds, through a private copy
// of the shine material; the image has its own material between sweeps.
#include "platform/engine/Component.h"
#include "platform/media/Material.h"
#include "platform/tween/Tween.h"

class ShinyAnimation : public Platform::Component {
    GLIM_COMPONENT(ShinyAnimation)

public:
    Platform::MaterialPtr ShinyMaterial;
    float Interval = 5;
    float ShineDuration = 1;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { copy_.reset(); }

private:
    Platform::Routine Shine();

    Platform::MaterialPtr copy_;
    Platform::RoutineHandle routine_;
    Platform::Tween tween_;
    bool loggedMissing_ = false;
};
