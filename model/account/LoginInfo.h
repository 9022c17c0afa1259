#pragma once
// The login result of the account centre: the account, the game servers offered and the player's
// characters on them.
#include <cstdint>
#include <string>

#include "model/account/GameUser.h"
#include "model/account/RespBase.h"
#include "model/account/ServerInfo.h"
#include "model/account/UserData.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class LoginInfo : public RespBase {
// recommendServerId is the tid of the server to preselect (the first with it; none when no server
// matches); notify is shown after login when not empty; showServer above 0 offers the server choice.
#define LoginInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<GameUser>, gameUser)                 \
    PROP(Ptr<List<Ptr<ServerInfo>>>, servers)     \
    PROP(Ptr<List<Ptr<UserData>>>, userDatas)     \
    FIELD(int32_t, recommendServerId)             \
    FIELD(std::string, notify)                    \
    FIELD(int32_t, showServer)
    GLIM_RECORD(LoginInfo, RespBase, LoginInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
