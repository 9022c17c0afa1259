#pragma once
// Stand-in for the daily quests (opened as "DailyQuest"); closing it confirms the guide's step 8,
// the step that leads here.
#include "client/app/standins/StandInPopView.h"

class DailyQuest : public StandInPopView {
    GLIM_COMPONENT(DailyQuest)

public:
    void OnClosed() override;
};
