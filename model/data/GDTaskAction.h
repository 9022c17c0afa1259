#pragma once
// An action that tasks count; the row's id is the tasks' actionId.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDTaskAction : public GameDataBase {
#define GDTaskAction_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, actionName)                    \
    PROP(int32_t, extId)                             \
    PROP(int32_t, timeType)                          \
    PROP(int32_t, validValue)
    GLIM_RECORD(GDTaskAction, GameDataBase, GDTaskAction_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
