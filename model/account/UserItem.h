#pragma once
// One inventory entry; the account holds at most one per itemId.
#include <cstdint>

#include "model/core/ModelBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class UserItem : public ModelBase, public IItemInfo {
// In a delta itemCount is the change or the new count, as modType says.
#define UserItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                        \
    PROP(int32_t, itemId)                        \
    PROP(int32_t, itemCount)
    GLIM_RECORD(UserItem, ModelBase, UserItem_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS

    UserItem() = default;
    UserItem(int32_t itemId, int32_t itemCount);
    UserItem(int32_t userId, int32_t itemId, int32_t itemCount);
};

}  // namespace Zentro::Glimmark::Model
