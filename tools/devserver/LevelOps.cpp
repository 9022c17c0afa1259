// The level operations: the level list with the player's stars, and level battles with their
// rewards.
#include <algorithm>

#include "model/game/LevelRecords.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleLevel.h"
#include "model/session/BattleResult.h"
#include "model/session/LevelSession.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kLevelBattles = 5;

std::string BattleLevels(World& w, Player& p, const WireRequest&) {
    auto levels = std::make_shared<List<Ptr<BattleLevel>>>();
    if (w.design->LevelInfos() && w.design->SubLevels()) {
        for (const auto& info : *w.design->LevelInfos()) {
            auto level = std::make_shared<BattleLevel>();
            level->tid(info->tid());
            auto subs = std::make_shared<List<Ptr<BattleSubLevelBase>>>();
            for (const auto& sub : *w.design->SubLevels()) {
                if (sub->levelId() != info->tid()) continue;
                level->levelType(sub->levelType());
                auto s = std::make_shared<BattleSubLevelBase>();
                s->tid(sub->tid());
                auto star = p.stars.find(sub->tid());
                s->star(star == p.stars.end() ? 0 : star->second);
                s->lastCount(kLevelBattles);
                s->isLock(p.acc->UserInfo()->userLevel() < sub->reqLv() ? 1 : 0);
                subs->push_back(s);
            }
            if (level->levelType() != 1) continue;  // special levels have a request of their own
            level->_serverLevels(subs);
            levels->push_back(level);
        }
    }
    return w.Write(ListReply(levels));
}

std::string BeginLevelBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    Ptr<GDSubLevel> sub = RowByTid(w.design->SubLevels(), asked->subLevelId());
    if (!sub) return w.DataFailure(RespBase::ParamError, "No such level");
    auto user = p.acc->UserInfo();
    if (user->energy() < sub->energy()) return w.DesignFailure(404);
    user->energy(user->energy() - sub->energy());

    std::string token = "L" + std::to_string(w.nextSession++);
    w.levelBattles[token] = {p.userId, sub->levelId(), sub->tid()};
    auto session = std::make_shared<LevelSession>();
    session->userId(p.userId);
    session->levelId(sub->levelId());
    session->subLevelId(sub->tid());
    session->levelType(sub->levelType());
    session->token(token);
    session->beginTime(w.clock());
    session->cards(asked->cards());
    auto reply = ObjectReply(session);
    auto delta = Delta(p.userId);
    delta->energy(-sub->energy());
    reply->modData()->UserInfo(delta);
    return w.Write(reply);
}

std::string EndLevelBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    auto battle = w.levelBattles.find(asked->token());
    if (battle == w.levelBattles.end() || battle->second.userId != p.userId)
        return w.DataFailure(RespBase::ParamError, "No such battle");
    int32_t subLevelId = battle->second.subLevelId;
    w.levelBattles.erase(battle);

    auto result = std::make_shared<BattleResult>();
    auto reply = ObjectReply(result);
    if (asked->isWin() < 1) return w.Write(reply);

    int32_t star = 0;
    if (w.design->LevelStars())
        for (const auto& row : *w.design->LevelStars())
            if (row->hpRate() <= asked->hpRate()) ++star;
    star = std::clamp(star, 1, 3);
    result->star(star);
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    if (Ptr<GDSubLevel> sub = RowByTid(w.design->SubLevels(), subLevelId)) result->gotExp(sub->exp());
    auto rewards = std::make_shared<List<Ptr<LevelReward>>>();
    auto itemDelta = std::make_shared<List<Ptr<UserItem>>>();
    if (w.design->LevelRewards()) {
        for (const auto& row : *w.design->LevelRewards()) {
            if (row->subLevelId() != subLevelId) continue;
            auto reward = std::make_shared<LevelReward>();
            reward->tid(row->tid());
            reward->subLevelId(subLevelId);
            reward->itemId(row->itemId());
            reward->itemCount(row->itemCount());
            rewards->push_back(reward);
            if (row->itemId() == 18002) {
                result->gotCoin(result->gotCoin() + row->itemCount());
            } else if (row->itemId() == 18003) {
                result->gotCrystal(result->gotCrystal() + row->itemCount());
            } else if (row->itemId() == 18001) {
                result->gotExp(result->gotExp() + row->itemCount());
            } else if (row->itemId() < 18000) {
                itemDelta->push_back(GiveItem(*p.acc, p.userId, row->itemId(), row->itemCount()));
            }
        }
    }
    result->rewards(rewards);
    user->coin(user->coin() + result->gotCoin());
    user->crystal(user->crystal() + result->gotCrystal());
    user->userExp(user->userExp() + result->gotExp());
    delta->coin(result->gotCoin());
    delta->crystal(result->gotCrystal());
    delta->userExp(result->gotExp());
    reply->modData()->UserInfo(delta);
    if (!itemDelta->empty()) reply->modData()->UserItems(itemDelta);
    int32_t& best = p.stars[subLevelId];
    best = std::max(best, star);
    if (subLevelId > user->maxNormalId() && subLevelId < 30000) {
        user->maxNormalId(subLevelId);
        auto timer = std::make_shared<UserTimer>();
        timer->maxNormalId(subLevelId);
        reply->modData()->UserTimer(timer);
    }
    return w.Write(reply);
}

}  // namespace

void AddLevelOps(OpTable& table) {
    table.Game("BattleLevel/get_battle_level", BattleLevels);
    table.Game("BattleLevel/begin_level_battle", BeginLevelBattle);
    table.Game("BattleLevel/end_level_battle", EndLevelBattle);
}

}  // namespace Zentro::Glimmark::DevServer
