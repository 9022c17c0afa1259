/*
 * Answers whether a weekday level has battles left and whether it is open on a given day.
 */
#include "model/session/SpecialLevel.h"

#include <algorithm>

namespace Zentro::Glimmark::Model {

// Strictly less: 2 battles of 3 leave a chance, 3 of 3 do not.
bool SpecialLevel::HasChance() const { return battleCount() < lastMaxCount(); }

bool SpecialLevel::CheckIsOpen(const Ptr<List<int32_t>>& openList, int32_t cdHour) {
    return CheckIsOpen(openList, cdHour, DateTimeHelper::Now());
}

bool SpecialLevel::CheckIsOpen(const Ptr<List<int32_t>>& openList, int32_t cdHour, LocalDateTime now) {
    if (!openList || openList->empty()) return false;
    // With cdHour 5, Tuesday 03:00 still counts as Monday, so the list must hold 1.
    return std::ranges::find(*openList, DateTimeHelper::GetWeekDay(cdHour, now)) != openList->end();
}

}  // namespace Zentro::Glimmark::Model
