#pragma once
// What the loopback game server keeps of a player's shops, payments, tasks, check-in, mail and
// friends, made on the player's first request of one of them; and the rules those operations share:
// the purchase of a priced action and the delivery of rewards.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/account/UserFriend.h"
#include "model/account/UserMail.h"
#include "model/account/UserPay.h"
#include "model/data/Enumerations.h"
#include "model/session/ShopList.h"
#include "model/session/TaskObject.h"
#include "tools/devserver/World.h"

namespace Zentro::Glimmark::DevServer {

// The error paths these operations refuse with (rows of the design's ErrorPaths).
struct MetaState {
    std::map<int32_t, Model::Ptr<Model::ShopList>> shops;  // by ShopType
    std::set<int32_t> payedProducts;                       // products bought at least once
    struct Order {
        Model::Ptr<Model::UserPay> pay;
        bool plugin = false;  // paid through the payment plug-in, else in the app store
    };
    std::map<std::string, Order> orders;  // by order token
    int32_t nextOrder = 1;
    std::set<int32_t> vipGifts;                               // VIP levels whose gift was taken
    std::map<int32_t, Model::Ptr<Model::TaskObject>> quests;  // by design task id
    std::set<int32_t> achievementsGot;
    std::set<int32_t> dailiesGot;
    std::set<int32_t> activitiesRead;
    int32_t signIndex = 0;     // days checked in
    int64_t lastSignDay = -1;  // days since 1970 of the last check-in
    std::vector<Model::Ptr<Model::UserMail>> mails;
    std::vector<Model::Ptr<Model::UserFriend>> friends;
};

// The player's state, made with the starting quests, mails and friends on first use.
MetaState& MetaOf(World& w, Player& p);

// The built-in players a new player has as friends; each lends hero `card`.
struct BuiltInFriend {
    int32_t userId;
    const char* nickName;
    int32_t card;
};
inline constexpr BuiltInFriend kBuiltInFriends[] = {{991, "Rowan", 2}, {992, "Sable", 3}};

// The answer of one paid action: either a refusal (`failure` set) or the price taken.
struct Purchase {
    std::string failure;
    int64_t price = 0;
    int32_t priceType = 0;
    Model::Ptr<Model::GDBuyConfig> config;
};
// `count` purchases of `action` (for `sourceId`) priced by the design's BuyConfigs row through
// GDBuyConfig::TotalPrice after those already made, limited by the player's VIP row: on success the
// price is taken, the purchase counted, and both written to `reply`'s delta (its UserInfo must be
// the player's delta).
Purchase Buy(World& w, Player& p, Model::ActionType action, int32_t sourceId, int32_t count, Model::RespBase& reply);

// Adds `count` of `itemId` to the player: the resource ids go to the player record (and `delta`),
// other items to the bag (and the reply's item delta). Answers the reward line.
Model::Ptr<Model::UserItem> Reward(Player& p, int32_t itemId, int32_t count, Model::UserDetail& delta,
                                   Model::RespBase& reply);

// Days since 1970 on the server clock.
int64_t DayOf(int64_t ms);

}  // namespace Zentro::Glimmark::DevServer
