// The arena operations: the arena list with a built-in rival and the other players, arena battles
// (five a day), whose posted destroy record becomes the player's, the honour the wins earn, the
// rankings, the replays and the players' profiles.
#include <algorithm>

#include "model/session/BattleRecord.h"
#include "model/session/PvpBattleInfo.h"
#include "model/session/PvpBattleResult.h"
#include "model/session/PvpRankResult.h"
#include "model/session/PvpReplayInfo.h"
#include "model/session/PvpResult.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/ModeState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// The limit itself stays fixed. A bought battle lowers the day's counter instead: after five
// battles and one purchase the counter is 4 and one battle is left.
constexpr int32_t kArenaBattles = 5;
// BeginPvpBattle compares with this id before it looks among the players, so the id always selects
// the built-in rival there.
constexpr int32_t kRivalId = 999;

// Builds a new object on each call, so a caller such as AbilityRank can write to its copy without
// touching another reply.
Ptr<UserPvpInfo> Rival() {
    auto r = std::make_shared<UserPvpInfo>();
    r->userId(kRivalId);
    r->rank(1);
    r->nickName("Rival");
    r->userLevel(1);
    r->cards("2");
    r->cardsStr("2_1_1_1");
    r->battleRecord("500:1,3,0\n");
    return r;
}

// Ranks are fixed and relative to who asks: the rival is 1, the asking player 2, and the other
// players share 3. Battles do not move them.
constexpr int32_t kOwnRank = 2;
constexpr int32_t kOthersRank = 3;
constexpr int32_t kHonorItem = 18006;

Ptr<UserPvpInfo> OwnProfile(Player& p) {
    auto own = std::make_shared<UserPvpInfo>();
    own->userId(p.userId);
    own->rank(kOwnRank);
    own->successCount(p.pvpWins);
    own->nickName(p.acc->UserInfo()->nickName());
    own->userLevel(p.acc->UserInfo()->userLevel());
    own->cards(CardIds(*p.acc));
    own->cardsStr(CardsText(*p.acc));
    // Before the player's first finished battle there is no record, and the field is left unset
    // instead of being sent empty.
    if (!p.battleRecord.empty()) own->battleRecord(p.battleRecord);
    return own;
}

// Another player's profile as the rankings and the profile view list it.
Ptr<UserPvpInfo> OtherProfile(Player& other) {
    auto u = std::make_shared<UserPvpInfo>();
    u->userId(other.userId);
    u->rank(kOthersRank);
    u->nickName(other.acc->UserInfo()->nickName());
    u->userLevel(other.acc->UserInfo()->userLevel());
    u->cards(CardIds(*other.acc));
    u->cardsStr(CardsText(*other.acc));
    if (!other.battleRecord.empty()) u->battleRecord(other.battleRecord);
    return u;
}

// The rival, the player and the other players, by rank.
std::vector<Ptr<UserPvpInfo>> Everyone(World& w, Player& p) {
    // The order matters: PvpRank counts on the player standing at index 1, and AbilityRank falls
    // back on this order for ties.
    std::vector<Ptr<UserPvpInfo>> all{Rival(), OwnProfile(p)};
    // The world's players include the one who asks, already added above, so that id is skipped.
    for (auto& [id, other] : w.players)
        if (id != p.userId) all.push_back(OtherProfile(other));
    return all;
}

// Sums the stored power of the player's heroes; an id that is not among the players gives 0.
int32_t AbilityOf(World& w, int32_t userId) {
    auto it = w.players.find(userId);
    int32_t sum = 0;
    if (it != w.players.end())
        for (const auto& c : *it->second.acc->UserCards()) sum += c->ability();
    return sum;
}

// The honour a win earns at the player's rank (the design's PvpHonors row that covers it).
int32_t HonorAtRank(const World& w, int32_t rank) {
    // Both ends of a row's range are inclusive and the first row that covers the rank wins. A rank
    // outside the rows earns 0.
    if (w.design->PvpHonors())
        for (const auto& row : *w.design->PvpHonors())
            if (row->beginRank() <= rank && rank <= row->endRank()) return row->addHonor();
    return 0;
}

std::string PvpInfo(World& w, Player& p, const WireRequest&) {
    auto own = OwnProfile(p);
    auto result = std::make_shared<PvpResult>();
    result->totalCount(kArenaBattles);
    // Held at 0 from below, so the client is not shown a negative number of battles; canBattle
    // follows from the same figure.
    result->lastCount(std::max(0, kArenaBattles - TodayOf(w, p).pvpBattlesToday));
    result->canBattle(result->lastCount() > 0);
    result->hasReplays(!ModesOf(p).replays.empty());
    result->owerPvp(own);
    auto users = std::make_shared<List<Ptr<UserPvpInfo>>>(1, Rival());
    for (auto& [id, other] : w.players)
        if (id != p.userId) users->push_back(OtherProfile(other));
    result->battleUsers(users);
    return w.Write(ObjectReply(result));
}

// Picks the opponent, opens a session and returns both with the opponent's heroes. The session
// stays in w.pvpBattles until EndPvpBattle takes it out.
std::string BeginPvpBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<PvpSession>(request);
    // The quota is checked here but counted only once an opponent is found, so a request with an
    // unknown opponent costs no battle.
    if (TodayOf(w, p).pvpBattlesToday >= kArenaBattles) return w.DesignFailure(ErrorPathType::eptShortTime);
    Ptr<UserPvpInfo> opponent;
    auto cards = std::make_shared<List<Ptr<UserCard>>>();
    // The rival has no account, so its single hero is put together here, in line with the profile
    // that Rival gives.
    if (asked->battleId() == kRivalId) {
        opponent = Rival();
        auto card = std::make_shared<UserCard>();
        card->userId(kRivalId);
        card->qualityId(1);
        card->star(1);
        card->cardId(2);
        card->cardLv(1);
        card->cardSkills(StartingSkills(w, kRivalId, 2));
        cards->push_back(card);
    } else if (auto it = w.players.find(asked->battleId()); it != w.players.end() && it->first != p.userId) {
        opponent = std::make_shared<UserPvpInfo>();
        opponent->userId(it->first);
        opponent->nickName(it->second.acc->UserInfo()->nickName());
        opponent->cards(CardIds(*it->second.acc));
        if (!it->second.battleRecord.empty()) opponent->battleRecord(it->second.battleRecord);
        for (const auto& c : *it->second.acc->UserCards()) cards->push_back(c);
    } else {
        // The player's own id ends up here too, since the branch above excludes it.
        return w.DataFailure(RespBase::ParamError, "No such opponent");
    }
    auto session = std::make_shared<PvpSession>();
    // The counter belongs to the world and not to the player, so tokens differ between players as
    // well; EndPvpBattle finds the session by this one.
    session->token("P" + std::to_string(w.nextSession++));
    session->userId(p.userId);
    session->battleId(asked->battleId());
    session->cards(asked->cards());
    session->beginTime(w.clock());
    w.pvpBattles[session->token()] = session;
    // Counted at the start, so a battle that is never ended still uses up one of the day's
    // battles.
    ++TodayOf(w, p).pvpBattlesToday;
    auto info = std::make_shared<PvpBattleInfo>();
    info->battleInfo(opponent);
    info->userCards(cards);
    info->session(session);
    return w.Write(ObjectReply(info));
}

// The replay of a battle, kept by both sides when the opponent is a player.
void Remember(World& w, Player& p, const PvpSession& session, const PvpSession& posted) {
    // One record holds both sides' battle data: the attacker's as just posted, and the defender's
    // as it is stored at this moment.
    auto record = std::make_shared<BattleRecord>();
    record->tid(static_cast<int32_t>(ModesOf(p).records.size()) + 1);
    record->token(session.token());
    record->userId(p.userId);
    record->userName(p.acc->UserInfo()->nickName());
    record->battleId(session.battleId());
    record->userRecord(posted.userRecord());
    if (session.battleId() == kRivalId) {
        record->battleRecord(Rival()->battleRecord());
    } else if (auto it = w.players.find(session.battleId()); it != w.players.end()) {
        record->battleRecord(it->second.battleRecord);
    }
    // Builds one side's view of the battle. The equality flips the result for the defender: with
    // isWin 1 the attacker's entry says won and the defender's lost, with isWin 0 the other way
    // round. Only a defender who lost may take revenge.
    auto entry = [&](bool attacker) {
        auto r = std::make_shared<PvpReplayInfo>();
        r->isUserAttack(attacker);
        r->isUserWin(attacker == (posted.isWin() >= 1));
        r->canRevenge(!attacker && posted.isWin() >= 1);
        r->beginTime(session.beginTime());
        r->token(session.token());
        return r;
    };
    auto mine = entry(true);
    mine->battleId(session.battleId());
    // A player's nickname is not known until the lookup further down, which then replaces this
    // empty name.
    mine->battleNick(session.battleId() == kRivalId ? std::string("Rival") : std::string());
    mine->userBeginRank(kOwnRank);
    mine->userEndRank(kOwnRank);
    ModeState& modes = ModesOf(p);
    // Inserted at the front, so the replay list runs from the newest battle to the oldest.
    modes.replays.insert(modes.replays.begin(), mine);
    // Filed under the session token, which the list entry also carries; Replay uses it to get from
    // an entry to its record.
    modes.records[session.token()] = record;
    auto other = w.players.find(session.battleId());
    // Against the rival there is no second player to keep a copy, so only the attacker's side is
    // stored.
    if (other == w.players.end()) return;
    mine->battleNick(other->second.acc->UserInfo()->nickName());
    auto theirs = entry(false);
    theirs->battleId(p.userId);
    theirs->battleNick(p.acc->UserInfo()->nickName());
    theirs->userBeginRank(kOthersRank);
    theirs->userEndRank(kOthersRank);
    ModeState& them = ModesOf(other->second);
    them.replays.insert(them.replays.begin(), theirs);
    // Both players' maps point to the same record object, so a change made through one would show
    // in the other.
    them.records[session.token()] = record;
}

std::string EndPvpBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<PvpSession>(request);
    auto it = w.pvpBattles.find(asked->token());
    // The battle must belong to the player who posts its end; a token of someone else's battle is
    // answered like an unknown one.
    if (it == w.pvpBattles.end() || it->second->userId() != p.userId)
        return w.DataFailure(RespBase::ParamError, "No such battle");
    // Takes its own hold on the session first, because the erase below destroys the map entry and
    // makes `it` invalid.
    auto session = it->second;
    // Erasing the battle lets it end only once: a repeated post finds no token, so wins and honour
    // are not counted twice.
    w.pvpBattles.erase(it);
    // From now on this is the record that others receive when they choose this player as opponent.
    p.battleRecord = asked->userRecord();
    Remember(w, p, *session, *asked);
    session->isWin(asked->isWin());
    session->endTime(w.clock());
    auto reply = ObjectReply(std::make_shared<PvpBattleResult>());
    // A win pays in two parts: 10 honour straight away, sent in the delta, and the honour of the
    // player's rank, which waits in pendingHonor until GotPvpHonor collects it. A loss changes
    // neither.
    if (asked->isWin() >= 1) {
        ++p.pvpWins;
        auto user = p.acc->UserInfo();
        user->honor(user->honor() + 10);
        auto delta = Delta(p.userId);
        delta->honor(10);
        reply->modData()->UserInfo(delta);
        ModesOf(p).pendingHonor += HonorAtRank(w, kOwnRank);
    }
    auto own = std::make_shared<UserPvpInfo>();
    own->userId(p.userId);
    own->rank(2);
    own->successCount(p.pvpWins);
    own->cards(CardIds(*p.acc));
    if (!p.battleRecord.empty()) own->battleRecord(p.battleRecord);
    reply->obj()->userPvpInfo(own);
    reply->obj()->session(session);
    return w.Write(reply);
}

// The honour earned by wins and not yet collected.
std::string RefreshUserPvpHonor(World& w, Player& p, const WireRequest&) {
    auto honor = std::make_shared<UserPvp>();
    honor->userId(p.userId);
    honor->rank(kOwnRank);
    honor->successCount(p.pvpWins);
    // Only reports the amount; it stays pending, so asking again gives the same answer until it is
    // collected.
    honor->honorPoint(ModesOf(p).pendingHonor);
    honor->honorTime(w.clock());
    return w.Write(ObjectReply(honor));
}

std::string GotPvpHonor(World& w, Player& p, const WireRequest&) {
    ModeState& modes = ModesOf(p);
    if (modes.pendingHonor <= 0) return w.DesignFailure(ErrorPathType::eptShortHonor);
    // The amount is read before the counter is cleared, and the same figure then goes to the
    // player, the item line and the delta. A second request finds 0 and is refused.
    const int32_t got = modes.pendingHonor;
    modes.pendingHonor = 0;
    auto user = p.acc->UserInfo();
    user->honor(user->honor() + got);
    // This line only lists the gain for the client; the honour itself is added to the player
    // record above, and nothing is put into the bag here.
    auto item = std::make_shared<UserItem>();
    item->userId(p.userId);
    item->itemId(kHonorItem);
    item->itemCount(got);
    auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>(1, item));
    auto delta = Delta(p.userId);
    delta->honor(got);
    reply->modData()->UserInfo(delta);
    return w.Write(reply);
}

std::string PvpRank(World& w, Player& p, const WireRequest&) {
    auto result = std::make_shared<PvpRankResult>();
    auto all = Everyone(w, p);
    // Zero-based: Everyone puts the player second, right after the rival.
    result->userIndex(1);
    result->ranks(std::make_shared<List<Ptr<UserPvpInfo>>>(all.begin(), all.end()));
    return w.Write(ObjectReply(result));
}

// By the heroes' stored combat power, highest first; ties keep the arena order.
std::string AbilityRank(World& w, Player& p, const WireRequest&) {
    auto all = Everyone(w, p);
    // The powers must be filled in before the sort, which compares nothing else.
    for (auto& entry : all) entry->totalAbility(AbilityOf(w, entry->userId()));
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a->totalAbility() > b->totalAbility(); });
    auto result = std::make_shared<PvpRankResult>();
    // The player's place is known only after sorting. With 500 for the player, 300 for another
    // player and 0 for the rival, the index is 0.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->userId() == p.userId) result->userIndex(static_cast<int32_t>(i));
    result->ranks(std::make_shared<List<Ptr<UserPvpInfo>>>(all.begin(), all.end()));
    return w.Write(ObjectReply(result));
}

std::string Replays(World& w, Player& p, const WireRequest&) {
    const auto& replays = ModesOf(p).replays;
    return w.Write(ListReply(std::make_shared<List<Ptr<PvpReplayInfo>>>(replays.begin(), replays.end())));
}

std::string Replay(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleRecord>(request);
    // Searches only the player's own records, so a replay is available just to those who took part
    // in the battle.
    const auto& records = ModesOf(p).records;
    auto it = records.find(asked->token());
    if (it == records.end()) return w.DataFailure(RespBase::ParamError, "No such replay");
    return w.Write(ObjectReply(it->second));
}

std::string Profile(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<PvpReplayInfo>(request);
    // Goes through Everyone, so the rival's id and the player's own id also find a profile.
    for (const auto& entry : Everyone(w, p))
        if (entry->userId() == asked->battleId()) return w.Write(ObjectReply(entry));
    return w.DataFailure(RespBase::ParamError, "No such player");
}

}  // namespace

void AddPvpOps(OpTable& table) {
    table.Game("Pvp/get_pvp_info", PvpInfo);
    table.Game("Pvp/begin_pvp_battle", BeginPvpBattle);
    table.Game("Pvp/end_pvp_battle", EndPvpBattle);
    table.Game("Pvp/refresh_user_pvp_honor", RefreshUserPvpHonor);
    table.Game("Pvp/got_pvp_honor", GotPvpHonor);
    table.Game("Pvp/get_pvp_rank", PvpRank);
    table.Game("Pvp/get_ability_rank", AbilityRank);
    table.Game("Pvp/get_pvp_replay_list", Replays);
    table.Game("Pvp/get_pvp_replay_info", Replay);
    table.Game("Pvp/get_pvp_user_info", Profile);
}

}  // namespace Zentro::Glimmark::DevServer
