#pragma once
// The friend controller: friends, the friends' heroes that may join a battle, adding and deleting a
// friend, and the daily gifts from one friend or from all.
#include <cstdint>

#include "dataengine/HttpBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserCard.h"
#include "model/account/UserFriend.h"
#include "model/session/AskFriendResult.h"
#include "model/session/FriendCard.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserFriend : public HttpBase {
public:
    using FriendsReply = Model::RespCommonList<Model::Ptr<Model::UserFriend>>;
    using FriendCardsReply = Model::RespCommonList<Model::Ptr<Model::FriendCard>>;
    using CardReply = Model::RespCommonObject<Model::Ptr<Model::UserCard>>;
    using AskReply = Model::RespCommonObject<Model::Ptr<Model::AskFriendResult>>;
    using Friends = Model::List<Model::Ptr<Model::UserFriend>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetFriendList(Done<FriendsReply> completedEvent, Failed failedEvent);
    void GetFriendCardList(Done<FriendCardsReply> completedEvent, Failed failedEvent);
    // The lent hero in full.
    void GetFriendCardInfo(const Model::Ptr<Model::FriendCard>& card, Done<CardReply> completedEvent,
                           Failed failedEvent);
    void AddUserFriend(int32_t friendId, Done<Model::RespBase> completedEvent, Failed failedEvent);
    // On success the friend leaves `list` when it holds it. The two below need their friend: without
    // one nothing is sent and the failure delegate runs.
    void DeleteUserFriend(const Model::Ptr<Friends>& list, const Model::Ptr<Model::UserFriend>& userFriend,
                          Done<Model::RespBase> completedEvent, Failed failedEvent);
    // On success the friend can give no more today and has given.
    void AskFriendItem(const Model::Ptr<Model::UserFriend>& userFriend, Done<AskReply> completedEvent,
                       Failed failedEvent);
    void AskAllItem(Done<AskReply> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
