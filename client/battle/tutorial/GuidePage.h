#pragma once
// One page of the battle tutorial. A page that plays a demonstration raises Loop at its end, and
// the book shows a fresh copy of it, so the demonstration starts over.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class GuidePage : public Platform::Component {
    GLIM_COMPONENT(GuidePage)

public:
    GuidePage() = default;
    GuidePage(const GuidePage& o) : Component(o) {}

    // Sender: the page.
    Platform::Event<GuidePage&>& Loop() { return *loop_; }

protected:
    virtual void OnLoop() { loop_->Raise(*this); }
    void OnDestroyed() override { loop_ = std::make_unique<Platform::Event<GuidePage&>>(); }

private:
    std::unique_ptr<Platform::Event<GuidePage&>> loop_ = std::make_unique<Platform::Event<GuidePage&>>();
};
