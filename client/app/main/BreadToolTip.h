#pragma once
// The bread countdown: full, or the time to the next bread in whole minutes and seconds.
#include "client/app/main/CountDownToolTip.h"

class BreadToolTip : public CountDownToolTip {
    GLIM_COMPONENT(BreadToolTip)

public:
    static constexpr const char* Name = "BreadToolTip";
    static void RegisterTemplate(Platform::Resources& resources) {
        CountDownToolTip::RegisterTemplate<BreadToolTip>(resources, Name);
    }

    std::string CountDown() const override;
};
