/*
 * Runs the base closing first, then confirms the guide's step only at MAX_STEP.
 */
#include "client/app/standins/DailyQuest.h"

#include "client/app/guide/GuideManager.h"

void DailyQuest::OnClosed() {
    StandInPopView::OnClosed();
    GuideManager& guide = GuideManager::Guide();
    if (guide.CurrentStep() == GuideManager::MAX_STEP) guide.ConfirmCurrentStep();
}
