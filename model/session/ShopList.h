#pragma once
// The goods of one shop.
#include <cstdint>

#include "model/account/UserShop.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class ShopList : public ObjectBase {
// shopType is a ShopType; shopList holds the offers in display order.
#define ShopList_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, shopType)                      \
    PROP(int64_t, nextCd)                        \
    PROP(int32_t, refreshCrystal)                \
    PROP(Ptr<List<Ptr<UserShop>>>, shopList)
    GLIM_RECORD(ShopList, ObjectBase, ShopList_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
