#include "client/app/standins/DailyQuest.h"

void DailyQuest::OnClosed() {
    StandInPopView::OnClosed();
}
