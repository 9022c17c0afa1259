/*
 * Adds emitter control to the generic pool reset, for a ParticleSystem on the same node.
 */
#include "client/ui/pool/EmitterEffectPoolItem.h"

#include "client/ui/animation/TweenExtentions.h"
#include "platform/engine/Node.h"
#include "platform/ui/ParticleSystem.h"

using namespace Platform;

void EmitterEffectPoolItem::OnInstantiate() {
    // The base reset runs first, so the emitter starts playing with scale and size already
    // restored.
    GenericEffectPoolItem::OnInstantiate();
    GetNode().SetActive(true);
    if (auto* emitter = GetNode().GetComponent<ParticleSystem>()) TweenExtentions::PlayEmitter(*emitter);
}

void EmitterEffectPoolItem::OnDestroy() {
    GenericEffectPoolItem::OnDestroy();
    // Stopped while still shown: a hidden emitter is left alone.
    if (auto* emitter = GetNode().GetComponent<ParticleSystem>()) TweenExtentions::StopEmitter(*emitter);
    GetNode().SetActive(false);
}
