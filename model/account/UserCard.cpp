#include "model/account/UserCard.h"

namespace Zentro::Glimmark::Model {

UserCard::UserCard(int32_t userId, int32_t cardId) {
    this->userId(userId);
    this->cardId(cardId);
}

}  // namespace Zentro::Glimmark::Model
