/*
 * Fills the inherited item fields and its own toId through the setters.
 */
#include "model/account/ReqBagItem.h"

namespace Zentro::Glimmark::Model {

ReqBagItem::ReqBagItem(int32_t itemId, int32_t itemCount, int32_t toId) {
    this->itemId(itemId);
    this->itemCount(itemCount);
    this->toId(toId);
}

}  // namespace Zentro::Glimmark::Model
