/*
 * Gathers the registration of the battle's pop views and of the arena share picture into one call,
 * so that the caller needs to know none of them. A view added to the battle needs its own line
 * here. GuidePopView is included although it lives in the tutorial folder.
 */
#include "client/battle/results/BattleResults.h"

#include "client/battle/tutorial/GuidePopView.h"
#include "client/battle/results/ArenaShareScreenShot.h"
#include "client/battle/results/HiddenStoreMessageView.h"
#include "client/battle/results/LostPopView.h"
#include "client/battle/results/PVPWinPopView.h"
#include "client/battle/results/PausePopView.h"
#include "client/battle/results/UseSpellPopView.h"
#include "client/battle/results/WinPopView.h"

namespace BattleResults {

void RegisterTemplates(Platform::Resources& resources) {
    PausePopView::RegisterTemplate(resources);
    WinPopView::RegisterTemplate(resources);
    PVPWinPopView::RegisterTemplate(resources);
    LostPopView::RegisterTemplate(resources);
    UseSpellPopView::RegisterTemplate(resources);
    GuidePopView::RegisterTemplate(resources);
    HiddenStoreMessageView::RegisterTemplate(resources);
    ArenaShareScreenShot::RegisterTemplate(resources);
}

}  // namespace BattleResults
