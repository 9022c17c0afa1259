#pragma once
// The pop-up after a player level-up, opened by the top banner.
#include "client/app/standins/StandInPopView.h"

class LevelUpPopView : public StandInPopView {
    GLIM_COMPONENT(LevelUpPopView)
};
