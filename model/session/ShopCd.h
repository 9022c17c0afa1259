#pragma once
// A shop's refresh period.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class ShopCd : public ModelBase {
// shopType is a ShopType; the times are in ms.
#define ShopCd_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, shopType)                    \
    PROP(int64_t, beginTime)                   \
    PROP(int64_t, intervalTime)                \
    PROP(int32_t, itemCount)
    GLIM_RECORD(ShopCd, ModelBase, ShopCd_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
