/*
 * Checks the object's particle system each frame and, once it is dead, sets isDestroy and returns
 * the object to the pool. Wait polls that flag from a routine on the battle, so it can still
 * finish after the object is parked.
 */
#include "client/battle/effectlayer/ParticleAutoDestroy.h"

#include "client/battle/effectlayer/EffectUtility.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"

using namespace Platform;

void ParticleAutoDestroy::OnFirstFrame() { partical = GetNode().GetComponent<ParticleSystem>(); }

void ParticleAutoDestroy::OnFrame() {
    ParticleSystem* system = partical.Get();
    // A parked object runs no frame, so a dead system is handed back once per use.
    if (!system || system->IsAlive()) return;
    isDestroy = true;
    PoolManager::Pool().Destroy(Ref<Node>(GetNode()));
}

RoutineHandle ParticleAutoDestroy::WaitForCompletion() { return EffectUtility::StartCoroutine(Wait(this)); }

Routine ParticleAutoDestroy::Wait(Ref<ParticleAutoDestroy> self) {
    co_await NextFrame{};
    // The flag is cleared only while particles live. If they died within the first frame, the flag
    // stays set and the loop ends at once instead of waiting for a frame the parked object won't
    // run.
    if (ParticleAutoDestroy* p = self.Get())
        if (ParticleSystem* system = p->partical.Get(); system && system->IsAlive()) p->isDestroy = false;
    while (self.Alive() && !self->isDestroy) co_await NextFrame{};
}
