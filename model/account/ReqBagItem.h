#pragma once
// The payload of the bag operations: an inventory entry and the hero or gift entry it goes to.
#include <cstdint>

#include "model/account/UserItem.h"

namespace Zentro::Glimmark::Model {

class ReqBagItem : public UserItem {
// toId: the hero that takes an experience item, or the entry chosen when a gift pack is opened.
#define ReqBagItem_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, toId)
    GLIM_RECORD(ReqBagItem, UserItem, ReqBagItem_PROPERTIES)

public:
    ReqBagItem() = default;
    ReqBagItem(int32_t itemId, int32_t itemCount, int32_t toId);
};

}  // namespace Zentro::Glimmark::Model
