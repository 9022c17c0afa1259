#pragma once
// The VIP gift state of one VIP level.
#include <cstdint>

#include "model/core/ModelBase.h"
#include "model/game/DailyRecords.h"

namespace Zentro::Glimmark::Model {

class UserPayInfo : public ModelBase {
// payId is the VIP level; gotState 1 the gift can be taken, 2 taken. vipInfo is attached by the
// data engine from payId.
#define UserPayInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                           \
    PROP(int32_t, payId)                            \
    PROP(int32_t, gotState)                         \
    PROP(Ptr<VipPrivilege>, vipInfo)
    GLIM_RECORD(UserPayInfo, ModelBase, UserPayInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
