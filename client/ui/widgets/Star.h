#pragma once
// One star of a result or reward row: popping scales the coloured star up with an overshoot and
// plays its sparkle.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

class Star : public Platform::Component {
    GLIM_COMPONENT(Star)

public:
    Platform::Ref<Platform::RectTransform> ColorStar;
    Platform::Ref<Platform::ParticleSystem> ParticleSystem;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(ColorStar);
        m.Remap(ParticleSystem);
    }

    // To scale 1 in 0.5 s (out-back), with the sparkle.
    void PopStar();
    // PopStar after `delay` seconds of scaled time.
    void DelayPopStar(float delay);

private:
    Platform::Routine PopAfter(float delay);
};
