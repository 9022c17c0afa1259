#pragma once
// A quest's or an achievement's progress; also the request of the task operations.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class TaskObject : public ObjectBase {
// taskId is the design quest or achievement (the story id in a story request), taskType a
// TaskType (0 in a story request), taskState a TaskState; isDone and isGotItem are 1 when set.
#define TaskObject_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, taskId)                          \
    PROP(int32_t, taskType)                        \
    PROP(int32_t, taskValue)                       \
    PROP(int32_t, doneValue)                       \
    PROP(int32_t, isDone)                          \
    PROP(int32_t, isGotItem)                       \
    PROP(int32_t, taskState)
    GLIM_RECORD(TaskObject, ObjectBase, TaskObject_PROPERTIES)

public:
    TaskObject() = default;
    TaskObject(int32_t taskId, int32_t taskType);
};

}  // namespace Zentro::Glimmark::Model
