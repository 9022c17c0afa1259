// The arena operations: the arena list with a built-in rival and the other players, and arena
// battles, whose posted destroy record becomes the player's.
#include "model/session/PvpBattleInfo.h"
#include "model/session/PvpBattleResult.h"
#include "model/session/PvpResult.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kArenaBattles = 5;
constexpr int32_t kRivalId = 999;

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

std::string PvpInfo(World& w, Player& p, const WireRequest&) {
    auto own = std::make_shared<UserPvpInfo>();
    own->userId(p.userId);
    own->rank(2);
    own->successCount(p.pvpWins);
    own->nickName(p.acc->UserInfo()->nickName());
    own->userLevel(p.acc->UserInfo()->userLevel());
    own->cards(CardIds(*p.acc));
    own->cardsStr(CardsText(*p.acc));
    if (!p.battleRecord.empty()) own->battleRecord(p.battleRecord);
    auto result = std::make_shared<PvpResult>();
    result->totalCount(kArenaBattles);
    result->lastCount(kArenaBattles);
    result->canBattle(true);
    result->owerPvp(own);
    auto users = std::make_shared<List<Ptr<UserPvpInfo>>>(1, Rival());
    for (auto& [id, other] : w.players) {
        if (id == p.userId) continue;
        auto u = std::make_shared<UserPvpInfo>();
        u->userId(id);
        u->rank(3);
        u->nickName(other.acc->UserInfo()->nickName());
        u->userLevel(other.acc->UserInfo()->userLevel());
        u->cards(CardIds(*other.acc));
        u->cardsStr(CardsText(*other.acc));
        if (!other.battleRecord.empty()) u->battleRecord(other.battleRecord);
        users->push_back(u);
    }
    result->battleUsers(users);
    return w.Write(ObjectReply(result));
}

std::string BeginPvpBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<PvpSession>(request);
    Ptr<UserPvpInfo> opponent;
    auto cards = std::make_shared<List<Ptr<UserCard>>>();
    if (asked->battleId() == kRivalId) {
        opponent = Rival();
        auto card = std::make_shared<UserCard>();
        card->userId(kRivalId);
        card->qualityId(1);
        card->star(1);
        card->cardId(2);
        card->cardLv(1);
        cards->push_back(card);
    } else if (auto it = w.players.find(asked->battleId()); it != w.players.end() && it->first != p.userId) {
        opponent = std::make_shared<UserPvpInfo>();
        opponent->userId(it->first);
        opponent->nickName(it->second.acc->UserInfo()->nickName());
        opponent->cards(CardIds(*it->second.acc));
        if (!it->second.battleRecord.empty()) opponent->battleRecord(it->second.battleRecord);
        for (const auto& c : *it->second.acc->UserCards()) cards->push_back(c);
    } else {
        return w.DataFailure(RespBase::ParamError, "No such opponent");
    }
    auto session = std::make_shared<PvpSession>();
    session->token("P" + std::to_string(w.nextSession++));
    session->userId(p.userId);
    session->battleId(asked->battleId());
    session->cards(asked->cards());
    session->beginTime(w.clock());
    w.pvpBattles[session->token()] = session;
    auto info = std::make_shared<PvpBattleInfo>();
    info->battleInfo(opponent);
    info->userCards(cards);
    info->session(session);
    return w.Write(ObjectReply(info));
}

std::string EndPvpBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<PvpSession>(request);
    auto it = w.pvpBattles.find(asked->token());
    if (it == w.pvpBattles.end() || it->second->userId() != p.userId)
        return w.DataFailure(RespBase::ParamError, "No such battle");
    auto session = it->second;
    w.pvpBattles.erase(it);
    p.battleRecord = asked->userRecord();
    session->isWin(asked->isWin());
    session->endTime(w.clock());
    auto reply = ObjectReply(std::make_shared<PvpBattleResult>());
    if (asked->isWin() >= 1) {
        ++p.pvpWins;
        auto user = p.acc->UserInfo();
        user->honor(user->honor() + 10);
        auto delta = Delta(p.userId);
        delta->honor(10);
        reply->modData()->UserInfo(delta);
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

}  // namespace

void AddPvpOps(OpTable& table) {
    table.Game("Pvp/get_pvp_info", PvpInfo);
    table.Game("Pvp/begin_pvp_battle", BeginPvpBattle);
    table.Game("Pvp/end_pvp_battle", EndPvpBattle);
}

}  // namespace Zentro::Glimmark::DevServer
