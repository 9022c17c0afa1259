#pragma once
// The tutorial page on swapping: entries 4 and 1 of Gems trade places, then entries 0, 4 and 2,
// now in a line, burn; the page loops every LoopSeconds.
#include "client/battle/tutorial/GuidePage.h"
#include "platform/engine/Routine.h"

class GuidePage1 : public GuidePage {
    GLIM_COMPONENT(GuidePage1)

public:
    static constexpr double StartSeconds = 1;
    static constexpr double BurnSeconds = 0.8;
    static constexpr double LoopSeconds = StartSeconds + SwapSeconds + BurnSeconds;

    GuidePage1() = default;
    GuidePage1(const GuidePage1& o) : GuidePage(o), Gems(o.Gems) {}

    // The demonstration's gem pictures; at least five.
    GuidePage::Gems Gems;

    void RemapRefs(const Platform::CloneMap& m) override { Remap(m, Gems); }

protected:
    void OnEnabled() override;

private:
    Platform::Routine Demonstrate();
};
