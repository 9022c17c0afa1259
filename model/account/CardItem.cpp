/*
 * Fills only the three ids; the other properties stay unset.
 */
#include "model/account/CardItem.h"

namespace Zentro::Glimmark::Model {

CardItem::CardItem(int32_t userId, int32_t cardId, int32_t itemId) {
    this->userId(userId);
    this->cardId(cardId);
    this->itemId(itemId);
}

}  // namespace Zentro::Glimmark::Model
