/*
 * Defines a daily task as plain data: the level, action and interval values are held here but not
 * tested by the class.
 */
#pragma once
// A daily task.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

// Rewards are not part of this row; they are GDDailyTaskItem rows, which carry a dailyTaskId of
// their own.
class GDDailyTask : public GameDataBase {
#define GDDailyTask_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, taskName)                     \
    PROP(std::string, taskDesc)                     \
    PROP(int32_t, reachType)                        \
    PROP(int32_t, reqLv)                            \
    PROP(int32_t, actionId)                         \
    PROP(int32_t, actionValue)                      \
    PROP(int32_t, funcId)                           \
    PROP(int32_t, intervalBegin)                    \
    PROP(int32_t, intervalEnd)                      \
    PROP(std::string, uri)
    GLIM_RECORD(GDDailyTask, GameDataBase, GDDailyTask_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
