// The game server's account operations: the account snapshot, the player record, red dots,
// account settings, the hero and bag lists, staff commands, gift codes, the avatar and the share
// rewards.
#include <map>
#include <sstream>

#include "model/account/AccountConfig.h"
#include "model/account/ComItem.h"
#include "model/account/RespCollectionList.h"
#include "model/account/UserData.h"
#include "model/account/UserName.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/PointClock.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::string AccountData(World& w, Player& p, const WireRequest&) { return w.Write(ObjectReply(p.acc)); }

std::string UserDetail(World& w, Player& p, const WireRequest&) { return w.Write(ObjectReply(p.acc->UserInfo())); }

std::string UserPoints(World& w, Player& p, const WireRequest&) {
    return w.Write(ListReply(std::make_shared<List<int32_t>>(p.points.begin(), p.points.end())));
}

// One operation adds, changes and removes: a known key gets the new value, or loses its row when
// the value is empty, and an unknown key gets a row of its own.
std::string SaveAccountConfig(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<AccountConfig>(request);
    if (asked->ckey().empty()) return w.DataFailure(RespBase::ParamError, "The setting has no key");
    auto& rows = *p.acc->AccountConfigs();
    for (int32_t i = 0; i < rows.Count(); ++i) {
        if (rows[i]->ckey() != asked->ckey()) continue;
        if (asked->cvalue().empty()) {
            // Removing shifts the rows behind it, which does no harm here because the function
            // returns before the index is used again.
            rows.RemoveAt(i);
        } else {
            rows[i]->cvalue(asked->cvalue());
        }
        return w.Generic();
    }
    auto row = std::make_shared<AccountConfig>();
    row->userId(p.userId);
    row->ckey(asked->ckey());
    row->cvalue(asked->cvalue());
    rows.Add(row);
    return w.Generic();
}

std::string UserCards(World& w, Player& p, const WireRequest&) {
    auto reply = std::make_shared<RespCollectionList<Ptr<UserCard>>>();
    reply->list(p.acc->UserCards());
    return w.Write(reply);
}

std::string UserItems(World& w, Player& p, const WireRequest&) {
    auto reply = std::make_shared<RespCollectionList<Ptr<UserItem>>>();
    reply->list(p.acc->UserItems());
    return w.Write(reply);
}

// Staff commands that set up a player: "item <id> <count>" (a negative count takes), "cardlv <hero>
// <level>", "userlv <level>", "coin <coins>", "skillpt <points>".
std::string ExecGmCmd(World& w, Player& p, const WireRequest& request) {
    std::istringstream in(PayloadOf<UserName>(request)->nameStr());
    std::string cmd;
    int32_t a = 0;
    int32_t b = 0;
    in >> cmd >> a;
    // Tells whether a second number was given, so that commands with one number refuse extra
    // input: "coin 5 6" fails instead of setting 5 coins.
    const bool two = static_cast<bool>(in >> b);
    auto reply = std::make_shared<RespBase>();
    Model::UserDetail& user = *p.acc->UserInfo();
    if (cmd == "item" && two && b > 0) {
        Grant(w, p, a, b, *reply);
    } else if (cmd == "item" && two && b < 0 && HeldCount(*p.acc, a) > 0) {
        // The count is negative here and is turned round for TakeItem: "item 12002 -3" takes 3. An
        // item the player does not hold falls through to the parameter error.
        PushItem(*reply, TakeItem(*p.acc, a, -b));
    } else if (cmd == "cardlv" && two && b > 0 && FindCard(*p.acc, a)) {
        Ptr<UserCard> card = FindCard(*p.acc, a);
        auto delta = std::make_shared<UserCard>();
        delta->tid(card->tid());
        delta->modType(static_cast<int32_t>(ModDataType::mdtUpdate));
        delta->cardId(a);
        // The reply carries the difference, not the new level, so it must be worked out before the
        // card changes. Going from level 10 to 30 sends 20; with the two steps swapped it would
        // send 0.
        delta->cardLv(b - card->cardLv());
        card->cardLv(b);
        PushCard(*reply, delta);
    } else if (cmd == "userlv" && !two && a > 0) {
        UserDelta(*reply, p).userLevel(a - user.userLevel());
        user.userLevel(a);
    } else if (cmd == "coin" && !two && a >= 0) {
        // The command sets the total, but the reply sends the change: "coin 300" for a player with
        // 1000 coins sends -700.
        UserDelta(*reply, p).coin(a - user.coin());
        user.coin(a);
    } else if (cmd == "skillpt" && !two && a >= 0) {
        UserDelta(*reply, p).skillPt(a - user.skillPt());
        user.skillPt(a);
        // Skill points need this further step, which the other commands do not take.
        PointsChanged(w, p, *reply);
    } else {
        return w.DesignFailure(ErrorPathType::eptParamError);
    }
    return w.Write(reply);
}

// The server's own gift codes, each good once per player.
const std::map<std::string, std::map<int32_t, int32_t>>& RedeemCodes() {
    // Code to item id to count. The table is built on the first call and shared by all players;
    // who has used a code is kept in each player's `redeemed`.
    static const std::map<std::string, std::map<int32_t, int32_t>> codes = {
        {"WELCOME", {{12002, 2}, {18002, 100}}},
    };
    return codes;
}

std::string GotRedeemCode(World& w, Player& p, const WireRequest& request) {
    const std::string code = PayloadOf<UserName>(request)->nameStr();
    auto found = RedeemCodes().find(code);
    if (found == RedeemCodes().end()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    // The insert both tests and marks: its second value is false when the code was already there.
    // It comes after the lookup, so unknown codes are not recorded, and before the grants, so a
    // repeat gives nothing.
    if (!p.redeemed.insert(code).second) return w.DesignFailure(ErrorPathType::eptShortTime);
    auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>());
    // Grant's result goes into the list while the same reply is passed in for its changes. WELCOME
    // therefore lists two entries, for 2 of item 12002 and 100 of item 18002.
    for (const auto& [itemId, count] : found->second) reply->list()->push_back(Grant(w, p, itemId, count, *reply));
    return w.Write(reply);
}

// An avatar the player may take: one open to all, or one the account holds.
std::string ResetUserHeader(World& w, Player& p, const WireRequest& request) {
    const int32_t headerId = PayloadOf<UserData>(request)->gameHeader();
    Ptr<GDHeaderInfo> header = RowByTid(w.design->HeaderInfos(), headerId);
    if (!header) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    bool held = header->reachType() == 0;
    // The list of held avatars may be null, in which case only those with reachType 0 can be
    // taken.
    if (p.acc->UserHeaders())
        for (const auto& h : *p.acc->UserHeaders()) held = held || h->headerId() == headerId;
    if (!held) return w.DesignFailure(ErrorPathType::eptParamError);
    p.acc->UserInfo()->gameHeader(headerId);
    auto reply = ListReply(std::make_shared<List<Ptr<ComItem>>>());
    auto delta = Delta(p.userId);
    // This mode marks the delta as a replacement, so gameHeader holds the new id itself and not a
    // difference, as the level and coin deltas do.
    delta->modType(static_cast<int32_t>(ModDataType::mdtNotnullReplace));
    delta->gameHeader(headerId);
    reply->modData()->UserInfo(delta);
    return w.Write(reply);
}

// The first share of either kind gives crystals; later ones change nothing.
constexpr int32_t kShareCrystal = 20;

// Both share operations are registered to this handler and use one flag, so sharing a game and
// then a battle pays 20 crystals once. A later share still succeeds, with a reply that carries no
// change.
std::string Share(World& w, Player& p, const WireRequest&) {
    Model::UserDetail& user = *p.acc->UserInfo();
    auto reply = std::make_shared<RespBase>();
    if (user.isShared() == 0) {
        user.isShared(1);
        user.crystal(user.crystal() + kShareCrystal);
        Model::UserDetail& delta = UserDelta(*reply, p);
        delta.isShared(1);
        // The delta holds the 20 gained, not the new total; the player's own total was raised
        // above.
        delta.crystal(kShareCrystal);
    }
    return w.Write(reply);
}

}  // namespace

void AddAccountOps(OpTable& table) {
    table.Game("Account/get_acc_data", AccountData);
    table.Game("Account/get_user_detail", UserDetail);
    table.Game("Account/get_user_point", UserPoints);
    table.Game("Account/save_account_config", SaveAccountConfig);
    table.Game("Account/get_user_cards", UserCards);
    table.Game("Account/get_user_items", UserItems);
    table.Game("Account/exec_gm_cmd", ExecGmCmd);
    table.Game("Account/got_redeem_code", GotRedeemCode);
    table.Game("Account/reset_user_header", ResetUserHeader);
    table.Game("Account/share_game", Share);
    table.Game("Account/share_battle", Share);
}

}  // namespace Zentro::Glimmark::DevServer
