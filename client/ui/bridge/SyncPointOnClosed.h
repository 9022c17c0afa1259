#pragma once
// On a pop view: when the view closes, the red-dot list is refreshed from the server.
#include "client/ui/popview/PopView.h"
#include "platform/engine/Event.h"

class SyncPointOnClosed : public Platform::Component {
    GLIM_COMPONENT(SyncPointOnClosed)

public:
    SyncPointOnClosed() = default;
    SyncPointOnClosed(const SyncPointOnClosed& o) : Component(o) {}

    Platform::Ref<PopView> popview;

protected:
    void OnFirstFrame() override;

private:
    Platform::Event<>::Scoped subscription_;
};
