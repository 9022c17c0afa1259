// The record classes of the player's account and its parts, listed once: their descriptors are compiled here, and the
// catalogue makes each by its class name.
#include "model/account/AccountRecords.h"

#include "model/account/AccData.h"
#include "model/account/AccountConfig.h"
#include "model/account/BuyInfo.h"
#include "model/account/CardDataEx.h"
#include "model/account/CardItem.h"
#include "model/account/CelTownQuality.h"
#include "model/account/ComItem.h"
#include "model/account/DailyInfo.h"
#include "model/account/GotCardItem.h"
#include "model/account/GroupInfo.h"
#include "model/account/MailInfo.h"
#include "model/account/ModData.h"
#include "model/account/ReqBagItem.h"
#include "model/account/UserAction.h"
#include "model/account/UserCard.h"
#include "model/account/UserData.h"
#include "model/account/UserDetail.h"
#include "model/account/UserFriend.h"
#include "model/account/UserFriendExt.h"
#include "model/account/UserHeader.h"
#include "model/account/UserHeaderInfo.h"
#include "model/account/UserItem.h"
#include "model/account/UserLevel.h"
#include "model/account/UserLevelTreasure.h"
#include "model/account/UserMail.h"
#include "model/account/UserPay.h"
#include "model/account/UserPayInfo.h"
#include "model/account/UserPvp.h"
#include "model/account/UserPvpInfo.h"
#include "model/account/UserReward.h"
#include "model/account/UserShop.h"
#include "model/account/UserSkill.h"
#include "model/account/UserStore.h"
#include "model/account/UserTimer.h"
#include "model/account/UserTown.h"

namespace Zentro::Glimmark::Model {

// Adding a record class takes an include above and an entry here. Names and headers do not match
// one to one: EnchantInfo, for instance, is declared in CardItem.h. Each X entry must be a plain
// class name, because it stands for both the type and the name it is looked up by. Every line but
// the last needs its trailing backslash, and a line comment inside the list would swallow the
// entries after it. Being a record is not enough to be listed: BattleCardInfo, BuyActionInfo and
// AppVersion use GLIM_RECORD too but have no entry.
#define GLIM_ACCOUNT_RECORDS_(X) \
    X(AccData)                   \
    X(AccountConfig)             \
    X(BuyInfo)                   \
    X(CardDataEx)                \
    X(CardItem)                  \
    X(EnchantInfo)               \
    X(CelTownQuality)            \
    X(ComItem)                   \
    X(DailyInfo)                 \
    X(GotCardItem)               \
    X(GroupInfo)                 \
    X(MailInfo)                  \
    X(ModData)                   \
    X(ReqBagItem)                \
    X(UserAction)                \
    X(UserTask)                  \
    X(UserCard)                  \
    X(UserData)                  \
    X(UserDetail)                \
    X(UserFriend)                \
    X(UserFriendExt)             \
    X(UserHeader)                \
    X(UserHeaderInfo)            \
    X(UserItem)                  \
    X(UserLevel)                 \
    X(UserLevelTreasure)         \
    X(UserMail)                  \
    X(UserPay)                   \
    X(UserPayInfo)               \
    X(UserPvp)                   \
    X(UserPvpInfo)               \
    X(UserReward)                \
    X(UserShop)                  \
    X(UserSkill)                 \
    X(UserSkillExt)              \
    X(UserStore)                 \
    X(UserTimer)                 \
    X(UserTown)

// Provides the AccountRecords() function that the header declares. The list macro is passed by
// name without arguments, so the defining macro can supply its own X and expand the entries as it
// needs. It has to stay inside this namespace, where the unqualified class names resolve and the
// function matches its declaration.
GLIM_DEFINE_RECORD_LIST(AccountRecords, GLIM_ACCOUNT_RECORDS_)

}  // namespace Zentro::Glimmark::Model
