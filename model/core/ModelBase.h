#pragma once
// Base of the records the server synchronises: its operation code, change time and delete mark,
// and the client's mark of a newly obtained hero or item.
#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class ModelBase : public ObjectBase {
// Declared in the order the JSON writer emits them.
#define ModelBase_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int64_t, modifyTime)                     \
    PROP(int32_t, isDelete)                       \
    PROP(int32_t, modType)                        \
    PROP(bool, isNewCard)
    GLIM_RECORD(ModelBase, ObjectBase, ModelBase_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
