#pragma once
// One piece of equipment on one hero and its enhancement level.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class StrengInfo : public ObjectBase {
#define StrengInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, itemId)                          \
    PROP(int32_t, cardId)                          \
    PROP(int32_t, strengLv)
    GLIM_RECORD(StrengInfo, ObjectBase, StrengInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
