#pragma once
// The player's record on the chosen game server and that server: the obj of the reply to
// "Account/login_user_server". The player id is userData's tid, the server's address its serverUrl.
#include "model/account/RespBase.h"
#include "model/account/ServerInfo.h"
#include "model/account/UserData.h"

namespace Zentro::Glimmark::Model {

class RespUserData : public RespBase {
#define RespUserData_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<UserData>, userData)                    \
    PROP(Ptr<ServerInfo>, server)
    GLIM_RECORD(RespUserData, RespBase, RespUserData_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
