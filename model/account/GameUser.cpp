/*
 * Both constructors write through the property setters, and each sets just the two fields it is
 * given.
 */
#include "model/account/GameUser.h"

namespace Zentro::Glimmark::Model {

GameUser::GameUser(const std::string& userName, const std::string& pwd) {
    this->userName(userName);
    this->pwd(pwd);
}

GameUser::GameUser(const std::string& uuid, int32_t accType) {
    this->uuid(uuid);
    this->accType(accType);
}

}  // namespace Zentro::Glimmark::Model
