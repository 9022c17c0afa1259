#pragma once
// One offer of a shop.
#include <cstdint>

#include "model/core/ModelBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class UserShop : public ModelBase, public IItemInfo {
// shopType is a ShopType, priceType a PriceType; itemCount comes with one purchase.
#define UserShop_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                        \
    PROP(int32_t, itemId)                        \
    PROP(int32_t, itemCount)                     \
    PROP(int32_t, shopType)                      \
    PROP(int32_t, price)                         \
    PROP(int32_t, priceType)                     \
    PROP(int32_t, isBuy)                         \
    PROP(int64_t, beginTime)                     \
    PROP(int64_t, endTime)
    GLIM_RECORD(UserShop, ModelBase, UserShop_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
