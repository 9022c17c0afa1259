/*
 * Sends the friend requests and hands their replies to the caller's delegates; no friend data is
 * kept here. Deleting a friend and asking one for a gift also change objects the caller passed in,
 * and only after the server reports success. Those two refuse a null friend before anything is
 * sent.
 */
#include "dataengine/HttpUserFriend.h"

#include <algorithm>

#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::RespBase;

void HttpUserFriend::GetFriendList(Done<FriendsReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<FriendsReply>(getAccountByPath("Friend/get_friend_list"), ParamHelper::getBaseParam(0),
                             std::move(completedEvent), std::move(failedEvent));
}

void HttpUserFriend::GetFriendCardList(Done<FriendCardsReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<FriendCardsReply>(getAccountByPath("Friend/get_friend_card_list"), ParamHelper::getBaseParam(0),
                                 std::move(completedEvent), std::move(failedEvent));
}

// The card itself is the request's parameter, where the other calls here send a single number.
void HttpUserFriend::GetFriendCardInfo(const Ptr<Model::FriendCard>& card, Done<CardReply> completedEvent,
                                       Failed failedEvent) {
    doAsyncWeb<CardReply>(getAccountByPath("Friend/get_friend_card_Info"), ParamHelper::getObjectParam(card),
                          std::move(completedEvent), std::move(failedEvent));
}

void HttpUserFriend::AddUserFriend(int32_t friendId, Done<RespBase> completedEvent, Failed failedEvent) {
    doAsyncWeb<RespBase>(getAccountByPath("Friend/add_user_friend"), ParamHelper::getBaseParam(friendId),
                         std::move(completedEvent), std::move(failedEvent));
}

// The list may be null; the server is still asked and just the local removal is skipped.
void HttpUserFriend::DeleteUserFriend(const Ptr<Friends>& list, const Ptr<Model::UserFriend>& userFriend,
                                      Done<RespBase> completedEvent, Failed failedEvent) {
    static const std::string path = "Friend/delete_user_friend";
    if (!userFriend) return MissingArgument(failedEvent, path);
    // Both pointers are captured by value, so list and friend stay alive until the reply arrives.
    auto step = [list, userFriend](const Ptr<RespBase>& r) {
        if (!r || !r->isSuccess() || !list) return;
        // Compares pointers, not ids: the friend must be the very object the list holds, and
        // another object with the same tid is left in place. A friend already gone from the list
        // is no error.
        auto it = std::find(list->begin(), list->end(), userFriend);
        if (it != list->end()) list->erase(it);
    };
    doAsyncWeb<RespBase>(getAccountByPath(path), ParamHelper::getBaseParam(userFriend->tid()),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserFriend::AskFriendItem(const Ptr<Model::UserFriend>& userFriend, Done<AskReply> completedEvent,
                                   Failed failedEvent) {
    static const std::string path = "Friend/ask_friend_item";
    if (!userFriend) return MissingArgument(failedEvent, path);
    // The mark is set on the caller's own object, so a view showing that friend sees it. After a
    // refusal the friend stays unmarked and can be asked again.
    auto step = [userFriend](const Ptr<AskReply>& r) {
        if (r && r->isSuccess()) userFriend->MarkGived();
    };
    doAsyncWeb<AskReply>(getAccountByPath(path), ParamHelper::getBaseParam(userFriend->tid()),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

// Has no step of its own: unlike AskFriendItem it marks no friend, and the caller gets the result
// only through the reply.
void HttpUserFriend::AskAllItem(Done<AskReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<AskReply>(getAccountByPath("Friend/ask_all_item"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent));
}

}  // namespace Zentro::Glimmark::DataEngine
