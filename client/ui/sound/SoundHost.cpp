/*
 * Plays the sound at volume 1 on the current system; a node without a Selectable still sounds, and
 * no system means silence.
 */
#include "client/ui/sound/SoundHost.h"

#include "client/ui/sound/SoundSystem.h"
#include "platform/engine/Node.h"

void SoundHost::Handle(::SoundTrigger trigger) {
    if (const Platform::Selectable* control = button.Get(); control && !control->IsInteractable()) return;
    if (trigger != SoundTrigger || Sound.empty()) return;
    if (SoundSystem* system = SoundSystem::Current()) system->PlaySound(Sound, 1);
}
