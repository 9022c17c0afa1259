// The record classes of the reply envelopes, the login and server records and the purchase answers, listed once: their descriptors are compiled here, and the
// catalogue makes each by its class name.
#include "model/account/ReplyRecords.h"

#include "model/account/AppVersion.h"
#include "model/account/BuyActionInfo.h"
#include "model/account/GameUser.h"
#include "model/account/LoginInfo.h"
#include "model/account/RespBase.h"
#include "model/account/RespCommonDicExt.h"
#include "model/account/RespCommonListExt.h"
#include "model/account/RespCommonObjectExt.h"
#include "model/account/RespGameCollection.h"
#include "model/account/RespGameData.h"
#include "model/account/RespServerCollection.h"
#include "model/account/RespUserData.h"
#include "model/account/ServerCollection.h"
#include "model/account/ServerInfo.h"
#include "model/account/SystemInfo.h"
#include "model/account/SystemUrl.h"
#include "model/account/UserName.h"
#include "model/account/UserReq.h"

namespace Zentro::Glimmark::Model {

#define GLIM_REPLY_RECORDS_(X) \
    X(AppVersion)              \
    X(BuyActionInfo)           \
    X(GameUser)                \
    X(LoginInfo)               \
    X(RespBase)                \
    X(RespCommonDicExt)        \
    X(RespCommonListExt)       \
    X(RespCommonObjectExt)     \
    X(RespGameCollection)      \
    X(RespGameData)            \
    X(RespServerCollection)    \
    X(RespUserData)            \
    X(ServerCollection)        \
    X(ServerInfo)              \
    X(SystemInfo)              \
    X(SystemUrl)               \
    X(UserName)                \
    X(UserReq)

GLIM_DEFINE_RECORD_LIST(ReplyRecords, GLIM_REPLY_RECORDS_)

}  // namespace Zentro::Glimmark::Model
