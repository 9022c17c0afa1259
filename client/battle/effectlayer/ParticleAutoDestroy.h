#pragma once
// Hands a particle effect back to the pool the first frame its particles have died out.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ParticleSystem.h"

class ParticleAutoDestroy : public Platform::Component {
    GLIM_COMPONENT(ParticleAutoDestroy)

public:
    // A routine on the battle that ends once the particles of this use have died out (a flag
    // left from an earlier use of the pooled object is cleared when the particles are alive).
    Platform::RoutineHandle WaitForCompletion();
    bool IsDestroyed() const { return isDestroy; }

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(partical); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static Platform::Routine Wait(Platform::Ref<ParticleAutoDestroy> self);

    Platform::Ref<Platform::ParticleSystem> partical;
    bool isDestroy = false;
};
