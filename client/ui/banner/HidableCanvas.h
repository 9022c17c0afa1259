#pragma once
// A part of a view shown and hidden in place (through its canvas group, else by activation). When
// shown it puts its TopBannerBack's title and back action on the top banner.
#include "platform/engine/Component.h"

class HidableCanvas : public Platform::Component {
    GLIM_COMPONENT(HidableCanvas)

public:
    bool AutoEnableBanner = true;

    void Show();
    void Hide();
    bool Hidden() const;

    // --- in slot order
    virtual void OnShown();
    virtual void OnHidden() {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
