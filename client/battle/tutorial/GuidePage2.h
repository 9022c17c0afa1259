#pragma once
// The tutorial page on chains: entries 0, 1 and 2 of Gems (at least eight, each a picture with a
// BattleChain among its children) burn, entries 7 and 3 trade places, and entry 7 burns with them,
// their chain overlays closing into links; the page loops every LoopSeconds.
#include "client/battle/tutorial/GuideGemsPage.h"

class GuidePage2 : public GuideGemsPage {
    GLIM_COMPONENT(GuidePage2)

public:
    static constexpr double StartSeconds = 1;
    static constexpr double ChainSeconds = 0.8;
    static constexpr double LoopSeconds = StartSeconds + SwapSeconds + ChainSeconds;

protected:
    Platform::Routine Demonstrate() override;

private:
    // The gem's picture, its own or its first child's, spins.
    void Burn(size_t index) const;
};
