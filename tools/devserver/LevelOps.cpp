// The level operations: the level lists with the player's stars, level battles and sweeps with
// their rewards, and the star chests.
#include <algorithm>
#include <optional>
#include <string>

#include "model/game/LevelRecords.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleLevel.h"
#include "model/session/BattleResult.h"
#include "model/session/LevelSession.h"
#include "model/session/SpecialLevel.h"
#include "model/session/SweepResult.h"
#include "tools/devserver/ModeState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/PointClock.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// Sent as the battles left on an ordinary sub-level. It does not count down: Refuse limits only
// levels of kSpecialType by the day.
constexpr int32_t kLevelBattles = 5;
constexpr int32_t kSpecialType = 3;
// SpecialLevels skips level rows with a lower tid than this.
constexpr int32_t kFirstSpecialLevel = 30001;

// A sub-level without an entry has not been won yet and counts as 0 stars. The lookup uses find,
// so that asking adds no entry.
int32_t StarsOf(const Player& p, int32_t subLevelId) {
    auto it = p.stars.find(subLevelId);
    return it == p.stars.end() ? 0 : it->second;
}

// The chests' state of a level as the map reads it: 2 once picked up.
int32_t ChestState(Player& p, int32_t levelId, int32_t star) {
    // The key is the pair of level and chest number that PickupLevelTreasure inserts, so chest 2
    // of a level says nothing of its chests 1 and 3.
    return ModesOf(p).levelChests.contains({levelId, star}) ? 2 : 0;
}

// Joins each level with its sub-levels and the player's own stars. A design without levels or
// sub-levels gives an empty list, not a failure.
std::string BattleLevels(World& w, Player& p, const WireRequest&) {
    auto levels = std::make_shared<List<Ptr<BattleLevel>>>();
    if (w.design->LevelInfos() && w.design->SubLevels()) {
        for (const auto& info : *w.design->LevelInfos()) {
            auto level = std::make_shared<BattleLevel>();
            level->tid(info->tid());
            auto subs = std::make_shared<List<Ptr<BattleSubLevelBase>>>();
            for (const auto& sub : *w.design->SubLevels()) {
                if (sub->levelId() != info->tid()) continue;
                // The level's type comes from its sub-level rows, the last one deciding, so the
                // test for type 1 has to wait until this loop is done.
                level->levelType(sub->levelType());
                auto s = std::make_shared<BattleSubLevelBase>();
                s->tid(sub->tid());
                s->star(StarsOf(p, sub->tid()));
                s->lastCount(kLevelBattles);
                // A sub-level above the player's level is still listed, marked as locked.
                // SpecialLevels leaves such sub-levels out instead.
                s->isLock(p.acc->UserInfo()->userLevel() < sub->reqLv() ? 1 : 0);
                subs->push_back(s);
            }
            if (level->levelType() != 1) continue;  // special levels have a request of their own
            level->_serverLevels(subs);
            level->stateStar1(ChestState(p, level->tid(), 1));
            level->stateStar2(ChestState(p, level->tid(), 2));
            level->stateStar3(ChestState(p, level->tid(), 3));
            levels->push_back(level);
        }
    }
    return w.Write(ListReply(levels));
}

// The weekday levels the player's level reaches, with the states of the sub-levels it reaches; the
// client adds the others, shut.
std::string SpecialLevels(World& w, Player& p, const WireRequest&) {
    auto levels = std::make_shared<List<Ptr<SpecialLevel>>>();
    const int32_t userLevel = p.acc->UserInfo()->userLevel();
    if (w.design->LevelInfos() && w.design->SubLevels()) {
        for (const auto& info : *w.design->LevelInfos()) {
            if (info->tid() < kFirstSpecialLevel || userLevel < info->reqLv()) continue;
            auto level = std::make_shared<SpecialLevel>();
            level->tid(info->tid());
            level->levelType(kSpecialType);
            level->isOpen(true);
            // The day's count is kept by level, not by sub-level, and is the same counter that
            // Refuse checks.
            level->battleCount(TodayOf(w, p).levelBattlesToday[info->tid()]);
            level->lastMaxCount(info->limitCount());
            auto subs = std::make_shared<List<Ptr<BattleSubLevelBase>>>();
            for (const auto& sub : *w.design->SubLevels()) {
                if (sub->levelId() != info->tid() || userLevel < sub->reqLv()) continue;
                auto s = std::make_shared<BattleSubLevelBase>();
                s->tid(sub->tid());
                s->star(StarsOf(p, sub->tid()));
                // All sub-levels of the level share what is left of the day: with a limit of 3 and
                // one battle won, each of them shows 2.
                s->lastCount(level->lastMaxCount() - level->battleCount());
                subs->push_back(s);
            }
            level->_serverLevels(subs);
            levels->push_back(level);
        }
    }
    return w.Write(ListReply(levels));
}

// Why a battle (or `count` swept ones) on the sub-level cannot be fought now; null when it can.
std::optional<std::string> Refuse(World& w, Player& p, const GDSubLevel& sub, int32_t count) {
    // The answer is a finished reply text that the caller returns as it is. Nothing is charged
    // here, so callers must take the energy and count the battles themselves after a null answer.
    auto user = p.acc->UserInfo();
    if (user->userLevel() < sub.reqLv()) return w.DesignFailure(ErrorPathType::eptParamError);
    if (sub.levelType() == kSpecialType) {
        Ptr<GDLevelInfo> level = RowByTid(w.design->LevelInfos(), sub.levelId());
        // A special level without a design row has a limit of 0, which refuses any battle on it.
        const int32_t limit = level ? level->limitCount() : 0;
        // The whole batch must fit: with a limit of 3 and 2 battles counted, one more passes (3 >
        // 3 is false) while a sweep of 2 is refused (4 > 3).
        if (TodayOf(w, p).levelBattlesToday[sub.levelId()] + count > limit)
            return w.DesignFailure(ErrorPathType::eptShortTime);
    }
    // The product is made in 64 bits, so that a large count cannot overflow and slip under the
    // player's energy.
    if (user->energy() < static_cast<int64_t>(sub.energy()) * count)
        return w.DesignFailure(ErrorPathType::eptShortEnergy);
    return std::nullopt;
}

// One won battle's rewards (all of the sub-level's drops) given to the player and written into
// `result`, `delta` and `items`.
void GiveRewards(World& w, Player& p, int32_t subLevelId, BattleResult& result, UserDetail& delta,
                 List<Ptr<UserItem>>& items) {
    // `result` must be fresh, since its full totals are added to the player at the end. `delta`
    // and `items` may carry over from earlier battles, as they do in a sweep.
    auto user = p.acc->UserInfo();
    // The sub-level's own experience is set first and the reward rows add to it: exp 10 and an
    // 18001 row of 5 make gotExp 15.
    if (Ptr<GDSubLevel> sub = RowByTid(w.design->SubLevels(), subLevelId)) result.gotExp(sub->exp());
    auto rewards = std::make_shared<List<Ptr<LevelReward>>>();
    if (w.design->LevelRewards()) {
        for (const auto& row : *w.design->LevelRewards()) {
            if (row->subLevelId() != subLevelId) continue;
            auto reward = std::make_shared<LevelReward>();
            reward->tid(row->tid());
            reward->subLevelId(subLevelId);
            reward->itemId(row->itemId());
            reward->itemCount(row->itemCount());
            rewards->push_back(reward);
            // Ids 18001 to 18003 go into the result's totals and ids below 18000 into the bag. Any
            // other id appears in the rewards list alone.
            if (row->itemId() == 18002) {
                result.gotCoin(result.gotCoin() + row->itemCount());
            } else if (row->itemId() == 18003) {
                result.gotCrystal(result.gotCrystal() + row->itemCount());
            } else if (row->itemId() == 18001) {
                result.gotExp(result.gotExp() + row->itemCount());
            } else if (row->itemId() < 18000) {
                items.push_back(GiveItem(*p.acc, p.userId, row->itemId(), row->itemCount()));
            }
        }
    }
    result.rewards(rewards);
    // The account and the delta get the same amounts. The totals are added once, after the loop;
    // adding them per row would count earlier rows again.
    user->coin(user->coin() + result.gotCoin());
    user->crystal(user->crystal() + result.gotCrystal());
    user->userExp(user->userExp() + result.gotExp());
    delta.coin(delta.coin() + result.gotCoin());
    delta.crystal(delta.crystal() + result.gotCrystal());
    delta.userExp(delta.userExp() + result.gotExp());
}

// Checks first, then takes the energy and opens a session under a new token. EndLevelBattle finds
// the battle by that token.
std::string BeginLevelBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    Ptr<GDSubLevel> sub = RowByTid(w.design->SubLevels(), asked->subLevelId());
    if (!sub) return w.DataFailure(RespBase::ParamError, "No such level");
    if (auto refused = Refuse(w, p, *sub, 1)) return *refused;
    auto user = p.acc->UserInfo();
    // The energy is paid at the start, and EndLevelBattle gives none back after a loss.
    user->energy(user->energy() - sub->energy());

    std::string token = "L";
    // The running number keeps tokens apart: session 7 becomes "L7", and the next one gets 8.
    token += std::to_string(w.nextSession++);
    // The sub-level is remembered here, so the rewards at the end follow the battle that was begun
    // and not what the client names then.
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
    // Deltas are added by the client, so a cost is sent as a negative number.
    delta->energy(-sub->energy());
    reply->modData()->UserInfo(delta);
    PointsChanged(w, p, *reply);
    return w.Write(reply);
}

std::string EndLevelBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    auto battle = w.levelBattles.find(asked->token());
    // Another player's token is answered just like an unknown one, and that player's battle stays
    // open.
    if (battle == w.levelBattles.end() || battle->second.userId != p.userId)
        return w.DataFailure(RespBase::ParamError, "No such battle");
    // Copied out before the erase, which makes the iterator invalid.
    int32_t subLevelId = battle->second.subLevelId;
    // The battle is closed whether won or lost, so a token pays out once; a second call with it
    // gets "No such battle".
    w.levelBattles.erase(battle);

    auto result = std::make_shared<BattleResult>();
    auto reply = ObjectReply(result);
    // A lost battle ends here with an empty result: no stars, no rewards, and nothing added to the
    // day's count.
    if (asked->isWin() < 1) return w.Write(reply);

    int32_t star = 0;
    // Each star row whose hpRate is reached adds a star. With rows at 0, 50 and 80, an hpRate of
    // 60 reaches two of them and gives 2 stars.
    if (w.design->LevelStars())
        for (const auto& row : *w.design->LevelStars())
            if (row->hpRate() <= asked->hpRate()) ++star;
    // A win is worth at least 1 star, even when no row matches or the table is absent, and at most
    // 3 however many rows there are.
    star = std::clamp(star, 1, 3);
    result->star(star);
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    auto itemDelta = std::make_shared<List<Ptr<UserItem>>>();
    GiveRewards(w, p, subLevelId, *result, *delta, *itemDelta);
    reply->modData()->UserInfo(delta);
    // The item list is attached only when something went into the bag.
    if (!itemDelta->empty()) reply->modData()->UserItems(itemDelta);
    // The reference adds an entry of 0 on the first win. Only a better result changes it: 2 stars
    // after an earlier 3 leave 3.
    int32_t& best = p.stars[subLevelId];
    best = std::max(best, star);
    // A special level's battle counts for the day only once it is won, and under its level's id,
    // where Refuse looks.
    if (Ptr<GDSubLevel> sub = RowByTid(w.design->SubLevels(), subLevelId); sub && sub->levelType() == kSpecialType)
        ++TodayOf(w, p).levelBattlesToday[sub->levelId()];
    // Ids from 30000 up are kept out of the normal progress. The mark only rises: at 12, winning
    // 13 moves it and sends a timer row, while winning 11 again does neither.
    if (subLevelId > user->maxNormalId() && subLevelId < 30000) {
        user->maxNormalId(subLevelId);
        auto timer = std::make_shared<UserTimer>();
        timer->maxNormalId(subLevelId);
        reply->modData()->UserTimer(timer);
    }
    return w.Write(reply);
}

// Swept battles are won ones: the sub-level needs the design's full stars, and each costs its
// energy and counts as a battle of the day.
std::string SweepBattleLevel(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    Ptr<GDSubLevel> sub = RowByTid(w.design->SubLevels(), asked->subLevelId());
    if (!sub) return w.DataFailure(RespBase::ParamError, "No such level");
    const int32_t count = asked->sweepCount();
    if (count < 1 || count > 99) return w.DataFailure(RespBase::ParamError, "A sweep is of 1 to 99 battles");
    // The stars must come from a fought battle, as a sweep does not write p.stars itself.
    if (StarsOf(p, sub->tid()) < ConstOf(w, "MaxLevelStar", 3)) return w.DesignFailure(ErrorPathType::eptParamError);
    // The sweep is all or nothing: energy and the day's limit are checked for the whole count
    // before anything is taken.
    if (auto refused = Refuse(w, p, *sub, count)) return *refused;

    auto user = p.acc->UserInfo();
    auto sweep = std::make_shared<SweepResult>();
    auto reply = ObjectReply(sweep);
    auto delta = Delta(p.userId);
    auto items = std::make_shared<List<Ptr<UserItem>>>();
    const int32_t energy = sub->energy() * count;
    user->energy(user->energy() - energy);
    delta->energy(-energy);
    auto battles = std::make_shared<List<Ptr<BattleResult>>>();
    for (int32_t i = 0; i < count; ++i) {
        auto result = std::make_shared<BattleResult>();
        // Each swept battle is reported with 3 stars; the player's stored stars are left alone.
        result->star(3);
        // The result is new in each turn, while delta and items are shared. Five battles with two
        // bag drops each leave ten item rows and one summed player delta.
        GiveRewards(w, p, sub->tid(), *result, *delta, *items);
        sweep->totalCoin(sweep->totalCoin() + result->gotCoin());
        sweep->totalCrystal(sweep->totalCrystal() + result->gotCrystal());
        sweep->totalExp(sweep->totalExp() + result->gotExp());
        battles->push_back(result);
    }
    // The whole count is added at once, the same number that Refuse compared with the limit.
    if (sub->levelType() == kSpecialType) TodayOf(w, p).levelBattlesToday[sub->levelId()] += count;
    sweep->battleResults(battles);
    // An empty list is sent in place of extra rewards, so the field is not null.
    sweep->extraRewards(std::make_shared<List<Ptr<LevelReward>>>());
    reply->modData()->UserInfo(delta);
    if (!items->empty()) reply->modData()->UserItems(items);
    PointsChanged(w, p, *reply);
    return w.Write(reply);
}

// A level's chest n opens at the star counts of the map's star bar (BattleLevel::regenStep), once.
std::string PickupLevelTreasure(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    Ptr<GDLevelInfo> level = RowByTid(w.design->LevelInfos(), asked->levelId());
    const int32_t chest = asked->levelStar();
    if (!level || chest < 1 || chest > 3) return w.DataFailure(RespBase::ParamError, "No such chest");
    int32_t subs = 0, stars = 0;
    if (w.design->SubLevels())
        for (const auto& sub : *w.design->SubLevels())
            if (sub->levelId() == level->tid()) {
                ++subs;
                stars += StarsOf(p, sub->tid());
            }
    // The stars needed for chests 1 to 3, by the level's number of sub-levels. Four sub-levels
    // give 5, 8 and 12; five give 6, 9 and 15, as 15 / 2 is cut to 7. The last chest needs 3 stars
    // on every sub-level.
    const int32_t steps[] = {subs + 1, 3 * subs / 2 + 2, 3 * subs};
    // Without sub-levels the third step would be 0 and its chest would open with no stars, so that
    // case is refused on its own.
    if (subs == 0 || stars < steps[chest - 1]) return w.DesignFailure(ErrorPathType::eptParamError);
    ModeState& modes = ModesOf(p);
    // The insert both tests and marks the chest: a second pickup finds the pair present and is
    // refused. It stands after the star check, so that a pickup refused for too few stars does not
    // use the chest up.
    if (!modes.levelChests.insert({level->tid(), chest}).second) return w.DesignFailure(ErrorPathType::eptShortTime);

    auto user = p.acc->UserInfo();
    auto result = std::make_shared<BattleResult>();
    auto reply = ObjectReply(result);
    auto delta = Delta(p.userId);
    auto items = std::make_shared<List<Ptr<UserItem>>>();
    auto rewards = std::make_shared<List<Ptr<LevelReward>>>();
    if (w.design->LevelTreasures())
        for (const auto& row : *w.design->LevelTreasures()) {
            // A chest's contents are the rows with both its level and its number; with no such row
            // the pickup still succeeds, with an empty rewards list.
            if (row->levelId() != level->tid() || row->levelStar() != chest) continue;
            auto reward = std::make_shared<LevelReward>();
            reward->tid(row->tid());
            reward->itemId(row->itemId());
            reward->itemCount(row->itemCount());
            rewards->push_back(reward);
            // Ids 18002 and 18003 are summed in the result and ids below 18000 go into the bag, as
            // in GiveRewards.
            if (row->itemId() == 18002) {
                result->gotCoin(result->gotCoin() + row->itemCount());
            } else if (row->itemId() == 18003) {
                result->gotCrystal(result->gotCrystal() + row->itemCount());
            } else if (row->itemId() < 18000) {
                items->push_back(GiveItem(*p.acc, p.userId, row->itemId(), row->itemCount()));
            }
        }
    result->rewards(rewards);
    user->coin(user->coin() + result->gotCoin());
    user->crystal(user->crystal() + result->gotCrystal());
    // The delta is new here and there is one result, so the totals are set and not added up as in
    // GiveRewards.
    delta->coin(result->gotCoin());
    delta->crystal(result->gotCrystal());
    reply->modData()->UserInfo(delta);
    if (!items->empty()) reply->modData()->UserItems(items);
    return w.Write(reply);
}

}  // namespace

// These handlers also take the player, whom GameWorld::Handle has found and regenerated before the
// call. An operation whose name is not registered gets the generic answer there, not a failure, so
// a misspelt name is easy to miss.
void AddLevelOps(OpTable& table) {
    table.Game("BattleLevel/get_battle_level", BattleLevels);
    table.Game("BattleLevel/begin_level_battle", BeginLevelBattle);
    table.Game("BattleLevel/end_level_battle", EndLevelBattle);
    table.Game("BattleLevel/get_special_level", SpecialLevels);
    table.Game("BattleLevel/sweep_battle_level", SweepBattleLevel);
    table.Game("BattleLevel/pickup_level_treasure", PickupLevelTreasure);
}

}  // namespace Zentro::Glimmark::DevServer
