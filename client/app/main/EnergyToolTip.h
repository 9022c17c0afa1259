#pragma once
// The energy countdown beside the banner's energy: full, or the time to the next point.
#include "client/app/main/CountDownToolTip.h"

class EnergyToolTip : public CountDownToolTip {
    GLIM_COMPONENT(EnergyToolTip)

public:
    static constexpr const char* Name = "EnergyToolTip";
    static void RegisterTemplate(Platform::Resources& resources) {
        CountDownToolTip::RegisterTemplate<EnergyToolTip>(resources, Name);
    }

    std::string CountDown() const override;
};
