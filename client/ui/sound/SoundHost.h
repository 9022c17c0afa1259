#pragma once
// A control's click sound, on the pointer event chosen, unless the control is not interactable.
// Its handling runs before the press feedback's (PopAnimation), so the sound comes with the press.
#include <string>

#include "client/ui/sound/SoundTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

class SoundHost : public Platform::Component,
                  public Platform::IPointerDownHandler,
                  public Platform::IPointerUpHandler,
                  public Platform::IPointerClickHandler {
    GLIM_COMPONENT(SoundHost)

public:
    SoundHost() = default;
    SoundHost(const SoundHost& o) : Component(o), Sound(o.Sound), SoundTrigger(o.SoundTrigger) {}

    std::string Sound = "SD_BUTTON";
    ::SoundTrigger SoundTrigger = ::SoundTrigger::OnPointerDown;

    int HandlerOrder() const override { return 0; }
    void OnPointerDown(Platform::PointerEventData&) override { Handle(::SoundTrigger::OnPointerDown); }
    void OnPointerUp(Platform::PointerEventData&) override { Handle(::SoundTrigger::OnPointerUp); }
    void OnPointerClick(Platform::PointerEventData&) override { Handle(::SoundTrigger::OnPointerClick); }

protected:
    void OnCreate() override { button = GetNode().GetComponent<Platform::Selectable>(); }

private:
    void Handle(::SoundTrigger trigger);

    Platform::Ref<Platform::Selectable> button;
};
