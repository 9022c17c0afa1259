#pragma once
// The reply to an equipment enhancement: the steps as the server reports them. The new state
// itself comes with the account delta.
#include <cstdint>

#include "model/core/TypeOf.h"
#include "model/session/StrengInfo.h"

namespace Zentro::Glimmark::Model {

// One enhancement step.
class StrengIndex : public StrengInfo {
#define StrengIndex_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, index)                            \
    PROP(int32_t, coin)                             \
    PROP(bool, isCritical)                          \
    PROP(float, addRate)
    GLIM_RECORD(StrengIndex, StrengInfo, StrengIndex_PROPERTIES)
};

class StrengResult : public ObjectBase {
#define StrengResult_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<List<Ptr<StrengIndex>>>, strengs)
    GLIM_RECORD(StrengResult, ObjectBase, StrengResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
