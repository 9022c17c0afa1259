#pragma once
// An achievement: the quest columns only.
#include "model/data/TaskBase.h"

namespace Zentro::Glimmark::Model {

class GDAchievement : public TaskBase {
#define GDAchievement_PROPERTIES(PROP, FIELD, GETTER)
    GLIM_RECORD(GDAchievement, TaskBase, GDAchievement_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
