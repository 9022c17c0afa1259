#pragma once
// One equipment item worn by a hero, and the enchantment request built from it.
#include <cstdint>
#include <memory>

#include "model/account/UserItem.h"
#include "model/core/ModelBase.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class CardItem : public ModelBase {
// A hero wears at most one record per itemId; itemTypeId is the slot (GameItemType 1 to 5). The
// rates are the stat bonus fractions the server keeps on the item.
#define CardItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                        \
    PROP(int32_t, itemId)                        \
    PROP(int32_t, cardId)                        \
    PROP(int32_t, itemTypeId)                    \
    PROP(int32_t, strengLv)                      \
    PROP(float, strengRate)                      \
    PROP(int32_t, enchantStar)                   \
    PROP(int32_t, enchantEngrgy)                 \
    PROP(float, enchantRate)
    GLIM_RECORD(CardItem, ModelBase, CardItem_PROPERTIES)

public:
    CardItem() = default;
    // The body of an equipment request.
    CardItem(int32_t userId, int32_t cardId, int32_t itemId);
};

// An enchantment request: the worn item and the material items and counts to consume.
class EnchantInfo : public CardItem {
#define EnchantInfo_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<List<Ptr<UserItem>>>, userItems)
    GLIM_RECORD(EnchantInfo, CardItem, EnchantInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
