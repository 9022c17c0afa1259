#pragma once
// The login account at the account centre; the body of the login, registration and binding calls.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class GameUser : public ModelBase {
// pwd is the digest the data engine sends, never the typed text; accType is an AccountType and
// osType a ClientOsType.
#define GameUser_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, userName)                  \
    PROP(std::string, phone)                     \
    PROP(std::string, pwd)                       \
    PROP(std::string, deviceId)                  \
    PROP(std::string, uuid)                      \
    PROP(std::string, accTypeName)               \
    PROP(int32_t, accType)                       \
    PROP(int64_t, lastTime)                      \
    PROP(int32_t, osType)                        \
    PROP(int32_t, state)                         \
    PROP(int32_t, isBind)                        \
    PROP(std::string, gcid)                      \
    PROP(std::string, checkCode)                 \
    PROP(int64_t, did)                           \
    PROP(bool, autoLogin)                        \
    PROP(bool, fastLogin)                        \
    PROP(bool, isVip)                            \
    PROP(std::string, pushToken)                 \
    PROP(std::string, pushChannel)
    GLIM_RECORD(GameUser, ModelBase, GameUser_PROPERTIES)

public:
    // Empty: the body of a guest login (or, with only gcid set, of a game-centre login).
    GameUser() = default;
    // A user-name login.
    GameUser(const std::string& userName, const std::string& pwd);
    // A login by external id.
    GameUser(const std::string& uuid, int32_t accType);
};

}  // namespace Zentro::Glimmark::Model
