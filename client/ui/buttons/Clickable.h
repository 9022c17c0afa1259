#pragma once
// Base of the client's clickable items (server entries, heads, item icons, slots ...): a button on
// the node runs OnClick, which raises Click with the item as sender. Destroying the item drops
// every Click handler before OnDestroyCore runs.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class Clickable : public Platform::Component {
    GLIM_COMPONENT(Clickable)

public:
    using ClickEvent = Platform::Event<Clickable&>;

    Clickable() = default;
    // A copy keeps no handlers of the original.
    Clickable(const Clickable& o) : Component(o) {}

    ClickEvent& Click() { return *click_; }

    // Overrides call the base to keep the event.
    virtual void OnClick();

protected:
    virtual void OnStart() {}
    virtual void OnDestroyCore() {}

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<ClickEvent> click_ = std::make_unique<ClickEvent>();
};
