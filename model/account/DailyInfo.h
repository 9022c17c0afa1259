#pragma once
// The progress of one daily quest.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class DailyInfo : public ObjectBase {
// isDone is 1 when doneValue has met taskValue; isGotItem 1 once the reward is taken.
#define DailyInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, dailyTaskId)                    \
    PROP(int32_t, taskValue)                      \
    PROP(int32_t, doneValue)                      \
    PROP(int32_t, isDone)                         \
    PROP(int32_t, isGotItem)
    GLIM_RECORD(DailyInfo, ObjectBase, DailyInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
