#pragma once
// A group counter; the client neither creates nor reads it.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class GroupInfo : public ObjectBase {
#define GroupInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, groupId)                        \
    PROP(int32_t, sourceId)                       \
    PROP(int32_t, groupValue)
    GLIM_RECORD(GroupInfo, ObjectBase, GroupInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
