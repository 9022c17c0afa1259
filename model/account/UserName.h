#pragma once
// A text request body: a redeem code, or a command a test user types.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserName : public ModelBase {
#define UserName_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, nameType)                      \
    PROP(std::string, nameStr)
    GLIM_RECORD(UserName, ModelBase, UserName_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
