#pragma once
// The tutorial page on swapping: entries 4 and 1 of Gems (at least five) trade places, then
// entries 0, 4 and 2, now in a line, burn; the page loops every LoopSeconds.
#include "client/battle/tutorial/GuideGemsPage.h"

class GuidePage1 : public GuideGemsPage {
    GLIM_COMPONENT(GuidePage1)

public:
    static constexpr double StartSeconds = 1;
    static constexpr double BurnSeconds = 0.8;
    static constexpr double LoopSeconds = StartSeconds + SwapSeconds + BurnSeconds;

protected:
    Platform::Routine Demonstrate() override;
};
