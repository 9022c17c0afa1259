#pragma once
// The payload of the shop operations: the shop, and for a purchase the goods.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class ReqShopItem : public ObjectBase {
// shopType is a ShopType; a shop list leaves itemId 0, so it is not on the wire.
#define ReqShopItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, shopType)                         \
    PROP(int32_t, itemId)
    GLIM_RECORD(ReqShopItem, ObjectBase, ReqShopItem_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
