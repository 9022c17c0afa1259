#pragma once
// One weekday level: open on given weekdays, with a daily battle limit its sub-levels share.
#include <cstdint>

#include "model/core/DateTimeHelper.h"
#include "model/session/BattleSubLevel.h"
#include "model/session/BattleSubLevelBase.h"
#include "model/session/ILevelInfo.h"

namespace Zentro::Glimmark::Model {

class SpecialLevel : public ObjectBase, public ILevelInfo {
// isOpen is the server's word; WeekDays are 1 Monday to 7 Sunday. HasChance: battles are left
// today.
#define SpecialLevel_PROPERTIES(PROP, FIELD, GETTER)        \
    PROP(int32_t, levelType)                                \
    PROP(bool, isOpen)                                      \
    PROP(int32_t, battleCount)                              \
    PROP(int32_t, lastMaxCount)                             \
    PROP(int32_t, isLock)                                   \
    PROP(Ptr<List<int32_t>>, WeekDays)                      \
    PROP(Ptr<List<Ptr<BattleSubLevelBase>>>, _serverLevels) \
    PROP(Ptr<List<Ptr<BattleSubLevel>>>, userLevels)        \
    GETTER(bool, HasChance)
    GLIM_RECORD(SpecialLevel, ObjectBase, SpecialLevel_PROPERTIES)

public:
    using ObjectBase::tid;
    int32_t tid() const override { return ObjectBase::tid(); }

    // Whether openList holds the weekday of the local time cdHour hours ago (the day counted from
    // the last reset at cdHour); false for a null or empty list.
    static bool CheckIsOpen(const Ptr<List<int32_t>>& openList, int32_t cdHour);
    static bool CheckIsOpen(const Ptr<List<int32_t>>& openList, int32_t cdHour, LocalDateTime now);
};

}  // namespace Zentro::Glimmark::Model
