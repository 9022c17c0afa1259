#pragma once
// Puts a panel's title and back action on the top banner: one frame after the panel becomes
// active (with AutoEnable), and whenever the panel comes back to the front (ForceEnable).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentEvent.h"

class TopBannerBack : public Platform::Component {
    GLIM_COMPONENT(TopBannerBack)

public:
    bool AutoEnable = true;
    // The language key of the panel's title, and the title when the key has no text.
    std::string NodeNameKey;
    std::string DefaultNodeName;
    // What the banner's back button does for this panel.
    Platform::ComponentEvent<> BackClick;

    void RemapRefs(const Platform::CloneMap& m) override { BackClick.Remap(m); }

    // One frame later while the component runs, else at once.
    void ForceEnable();

protected:
    void OnEnabled() override;

private:
    void TakeOver();
    Platform::Routine TakeOverNextFrame();
};
