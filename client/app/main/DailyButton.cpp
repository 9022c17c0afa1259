/*
 * Shows the quest view, or does nothing without a current ViewSystem.
 */
#include "client/app/main/DailyButton.h"

#include "client/ui/core/ViewSystem.h"

void DailyButton::Open() {
    if (ViewSystem* root = ViewSystem::Current()) root->ShowView("DailyQuest");
}
