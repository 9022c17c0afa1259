#pragma once
// The reply to asking one friend or all friends for gifts.
#include "model/account/UserFriend.h"
#include "model/account/UserItem.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class AskFriendResult : public ObjectBase {
// userItems are the items received.
#define AskFriendResult_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<UserItem>>>, userItems)           \
    PROP(Ptr<List<Ptr<UserFriend>>>, userFriends)
    GLIM_RECORD(AskFriendResult, ObjectBase, AskFriendResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
