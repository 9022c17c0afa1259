#pragma once
// A purchase counter of the account, one per (actionId, sourceId).
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class BuyInfo : public ModelBase {
// actionId is an ActionType; sourceId the level or shop bought for (0 none); sourceValue the times
// bought so far.
#define BuyInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, actionId)                     \
    PROP(int32_t, sourceId)                     \
    PROP(int32_t, sourceType)                   \
    PROP(int32_t, sourceValue)
    GLIM_RECORD(BuyInfo, ModelBase, BuyInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
