/*
 * Sets id and type through the setters; this-> is needed because the parameters hide them.
 */
#include "model/session/TaskObject.h"

namespace Zentro::Glimmark::Model {

TaskObject::TaskObject(int32_t taskId, int32_t taskType) {
    this->taskId(taskId);
    this->taskType(taskType);
}

}  // namespace Zentro::Glimmark::Model
