// The friend operations. Friends are the built-in players and any player of this server; each
// friend lends one hero and can give one gift (100 coins) a day.
#include <algorithm>

#include "model/account/UserCard.h"
#include "model/session/AskFriendResult.h"
#include "model/session/FriendCard.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kGiftItem = 18002;
constexpr int32_t kGiftCount = 100;

// Returns end() when the player has no such friend, so callers compare before they dereference.
// The iterator is valid only until m.friends is changed.
std::vector<Ptr<UserFriend>>::iterator Find(MetaState& m, int32_t id) {
    return std::find_if(m.friends.begin(), m.friends.end(), [&](const Ptr<UserFriend>& f) { return f->tid() == id; });
}

// The hero a friend lends: a built-in friend's own, else the player's first.
Ptr<UserCard> LentCard(World& w, int32_t friendId) {
    // Built-in friends come first and need no account: their card is made up on each call, with a
    // tid of ten times the user id and a fixed level, quality and star.
    for (const BuiltInFriend& f : kBuiltInFriends) {
        if (f.userId != friendId) continue;
        auto c = std::make_shared<UserCard>();
        c->tid(f.userId * 10);
        c->userId(f.userId);
        c->cardId(f.card);
        c->cardLv(10);
        c->qualityId(1);
        c->star(2);
        return c;
    }
    auto p = w.players.find(friendId);
    // Null means that the id belongs to nobody here or to a player without heroes; callers have to
    // handle it.
    if (p == w.players.end() || p->second.acc->UserCards()->Count() == 0) return nullptr;
    // This is the account's own card object, not a copy, so it shows the hero's present state and
    // must not be changed by the borrower's side.
    return (*p->second.acc->UserCards())[0];
}

// The limit depends on the player's level. A level without a row in the table gives 0, which makes
// AddFriend answer that the list is full.
int32_t MaxFriends(const World& w, const Player& p) {
    Ptr<GDUpgradeExp> row = RowByTid(w.design->UpgradeExps(), p.acc->UserInfo()->userLevel());
    return row ? row->maxFirend() : 0;
}

std::string FriendList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    // The reply gets its own list, but the UserFriend objects in it are the stored ones.
    return w.Write(ListReply(std::make_shared<List<Ptr<UserFriend>>>(m.friends)));
}

std::string FriendCards(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    auto list = std::make_shared<List<Ptr<FriendCard>>>();
    for (const auto& f : m.friends) {
        Ptr<UserCard> lent = LentCard(w, f->tid());
        // A friend with no hero to lend is left out here but still appears in FriendList.
        if (!lent) continue;
        auto c = std::make_shared<FriendCard>();
        c->tid(f->tid());
        c->nickName(f->nickName());
        c->userLevel(f->userLevel());
        c->cardId(lent->cardId());
        c->cardLv(lent->cardLv());
        c->qualityId(lent->qualityId());
        c->star(lent->star());
        list->push_back(c);
    }
    return w.Write(ListReply(list));
}

std::string FriendCardInfo(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<FriendCard>(request);
    MetaState& m = MetaOf(w, p);
    // The friend list is checked before the card is looked up, so a player's hero is shown only to
    // someone who has that player as a friend.
    Ptr<UserCard> lent = Find(m, asked->tid()) == m.friends.end() ? nullptr : LentCard(w, asked->tid());
    // The card asked for must be the one lent now. If the friend's first hero has changed since
    // the client got its list, the old card id is refused.
    if (!lent || lent->cardId() != asked->cardId()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    return w.Write(ObjectReply(lent));
}

std::string AddFriend(World& w, Player& p, const WireRequest& request) {
    // The friend's id travels in the request's device part; without that part it is 0.
    const int32_t id = request.device ? request.device->sourceId() : 0;
    MetaState& m = MetaOf(w, p);
    const bool builtIn = std::any_of(std::begin(kBuiltInFriends), std::end(kBuiltInFriends),
                                     [&](const BuiltInFriend& f) { return f.userId == id; });
    auto other = w.players.find(id);
    // Players cannot add themselves, and the id must be a built-in friend or a player of this
    // server.
    if (id == p.userId || (!builtIn && other == w.players.end())) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    if (Find(m, id) != m.friends.end()) return w.DesignFailure(ErrorPathType::eptShortTime);
    // A limit of 20 lets the twentieth friend in and refuses the next, as 20 >= 20.
    if (static_cast<int32_t>(m.friends.size()) >= MaxFriends(w, p))
        return w.DataFailure(RespBase::ParamError, "The friend list is full");
    auto f = std::make_shared<UserFriend>();
    f->tid(id);
    // A new friend can give a gift at once.
    f->canGive(1);
    // If the id has an account, its name and level are taken, even when a built-in friend has the
    // same id. Both are copied at this moment.
    if (other != w.players.end()) {
        f->nickName(other->second.acc->UserInfo()->nickName());
        f->userLevel(other->second.acc->UserInfo()->userLevel());
    } else {
        for (const BuiltInFriend& b : kBuiltInFriends)
            if (b.userId == id) f->nickName(b.nickName);
        f->userLevel(10);
    }
    m.friends.push_back(f);
    return w.Generic();
}

std::string DeleteFriend(World& w, Player& p, const WireRequest& request) {
    const int32_t id = request.device ? request.device->sourceId() : 0;
    MetaState& m = MetaOf(w, p);
    auto it = Find(m, id);
    if (it == m.friends.end()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    // Removes only this player's entry; the other player's list is not touched.
    m.friends.erase(it);
    return w.Generic();
}

// The gifts of the friends asked (those that can still give), with their new state.
std::string Ask(World& w, Player& p, const std::vector<Ptr<UserFriend>>& asked) {
    auto result = std::make_shared<AskFriendResult>();
    result->userFriends(std::make_shared<List<Ptr<UserFriend>>>());
    result->userItems(std::make_shared<List<Ptr<UserItem>>>());
    auto reply = ObjectReply(result);
    // Set before the loop, because each Reward call dereferences it.
    reply->modData()->UserInfo(Delta(p.userId));
    for (const auto& f : asked) {
        // Ask does not test canGive itself, so both callers filter first. f points to the stored
        // friend, so the mark lasts beyond this reply.
        f->MarkGived();
        result->userFriends()->push_back(f);
        // One reward per friend: three friends make three calls of 100, 300 in all, added up in
        // the same UserInfo of the reply.
        result->userItems()->push_back(Reward(p, kGiftItem, kGiftCount, *reply->modData()->UserInfo(), *reply));
    }
    return w.Write(reply);
}

std::string AskFriend(World& w, Player& p, const WireRequest& request) {
    const int32_t id = request.device ? request.device->sourceId() : 0;
    MetaState& m = MetaOf(w, p);
    auto it = Find(m, id);
    if (it == m.friends.end()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    if ((*it)->canGive() <= 0) return w.DesignFailure(ErrorPathType::eptShortTime);
    return Ask(w, p, {*it});
}

std::string AskAll(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    std::vector<Ptr<UserFriend>> asked;
    for (const auto& f : m.friends)
        if (f->canGive() > 0) asked.push_back(f);
    // With nobody left to give, the answer is the same error AskFriend returns for a friend who
    // has already given, not an empty success.
    if (asked.empty()) return w.DesignFailure(ErrorPathType::eptShortTime);
    return Ask(w, p, asked);
}

}  // namespace

void AddFriendOps(OpTable& table) {
    table.Game("Friend/get_friend_list", FriendList);
    table.Game("Friend/get_friend_card_list", FriendCards);
    table.Game("Friend/get_friend_card_Info", FriendCardInfo);
    table.Game("Friend/add_user_friend", AddFriend);
    table.Game("Friend/delete_user_friend", DeleteFriend);
    table.Game("Friend/ask_friend_item", AskFriend);
    table.Game("Friend/ask_all_item", AskAll);
}

}  // namespace Zentro::Glimmark::DevServer
