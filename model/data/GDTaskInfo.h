/*
 * Extends TaskBase rather than GameDataBase directly, so the columns listed here are those a quest
 * adds to what TaskBase holds. The level, story and front-task columns are plain numbers that this
 * class does not resolve to rows.
 */
#pragma once
// A quest; the row's id is the quest id.
#include <cstdint>
#include <string>

#include "model/data/TaskBase.h"

namespace Zentro::Glimmark::Model {

class GDTaskInfo : public TaskBase {
#define GDTaskInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, triggerType)                     \
    PROP(int32_t, acceptType)                      \
    PROP(int32_t, completeType)                    \
    PROP(int32_t, acceptStory)                     \
    PROP(int32_t, completeStory)                   \
    PROP(int32_t, levelId)                         \
    PROP(int32_t, subLevelId)                      \
    PROP(int32_t, frontTaskId)                     \
    PROP(std::string, uri)
    GLIM_RECORD(GDTaskInfo, TaskBase, GDTaskInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
