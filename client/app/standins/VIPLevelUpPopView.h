#pragma once
// The pop-up after a VIP level-up, opened by the top banner.
#include "client/app/standins/StandInPopView.h"

class VIPLevelUpPopView : public StandInPopView {
    GLIM_COMPONENT(VIPLevelUpPopView)
};
