/*
 * Fills inventory entries through the property setters; the two-argument form leaves userId unset.
 */
#include "model/account/UserItem.h"

namespace Zentro::Glimmark::Model {

UserItem::UserItem(int32_t itemId, int32_t itemCount) {
    // The parameter hides the setter of the same name, hence this->.
    this->itemId(itemId);
    this->itemCount(itemCount);
}

UserItem::UserItem(int32_t userId, int32_t itemId, int32_t itemCount) {
    this->userId(userId);
    this->itemId(itemId);
    this->itemCount(itemCount);
}

}  // namespace Zentro::Glimmark::Model
