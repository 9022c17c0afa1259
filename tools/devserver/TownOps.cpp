// The town-hall operations: a task runs for its design time from its start, with the heroes sent,
// and can be collected only once that time is up, or cancelled at any time.
#include <algorithm>
#include <sstream>

#include "model/account/UserTown.h"
#include "model/data/Enumerations.h"
#include "model/game/SpecialIds.h"
#include "model/session/TownResult.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/PointClock.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int64_t kMinuteMs = 60000;

std::vector<int32_t> CardIdsOf(const std::string& text) {
    std::vector<int32_t> ids;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        try {
            size_t used = 0;
            ids.push_back(std::stoi(part, &used));
            if (used != part.size()) throw BadRequest("The hero list cannot be read");
        } catch (const std::logic_error&) {
            throw BadRequest("The hero list cannot be read");
        }
    }
    return ids;
}

bool Owns(const AccData& acc, int32_t cardId) {
    for (const auto& c : *acc.UserCards())
        if (c->cardId() == cardId) return true;
    return false;
}

int32_t MaxTasks(const World& w, const UserDetail& user) {
    if (w.design->VipPrivileges())
        for (const auto& row : *w.design->VipPrivileges())
            if (row->vip() == user.vip()) return row->maxTownTask();
    return 1;
}

// Running tasks whose time is up are done.
void Refresh(const World& w, Player& p) {
    const int64_t now = w.clock();
    for (const auto& t : p.towns)
        if (t->taskState() == static_cast<int32_t>(TaskState::tsUnCompleted) && now >= t->doneTime())
            t->taskState(static_cast<int32_t>(TaskState::tsCompleted));
}

// The player's task that the request names by its tid.
std::vector<Ptr<UserTown>>::iterator Named(Player& p, const WireRequest& request) {
    auto asked = PayloadOf<UserTown>(request);
    auto it = std::find_if(p.towns.begin(), p.towns.end(), [&](const auto& t) { return t->tid() == asked->tid(); });
    if (it == p.towns.end()) throw BadRequest("No such town task");
    return it;
}

std::string TownTasks(World& w, Player& p, const WireRequest&) {
    Refresh(w, p);
    return w.Write(ListReply(std::make_shared<List<Ptr<UserTown>>>(p.towns.begin(), p.towns.end())));
}

std::string StartTownTask(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<UserTown>(request);
    Ptr<GDTownTask> row = RowByTid(w.design->TownTasks(), asked->townId());
    if (!row) return w.DataFailure(RespBase::ParamError, "No such town task");
    auto user = p.acc->UserInfo();
    if (user->userLevel() < row->reqLv() || user->userLevel() > row->maxLv())
        return w.DataFailure(RespBase::ParamError, "The task is not open at this level");
    for (const auto& t : p.towns)
        if (t->townId() == row->tid()) return w.DataFailure(RespBase::ParamError, "The task is already running");
    if (static_cast<int32_t>(p.towns.size()) >= MaxTasks(w, *user)) return w.DesignFailure(ErrorPathType::eptShortVip);
    const std::vector<int32_t> cards = CardIdsOf(asked->cards());
    if (cards.empty()) return w.DataFailure(RespBase::ParamError, "No heroes were sent");
    if (static_cast<int32_t>(cards.size()) > row->cardCount())
        return w.DataFailure(RespBase::ParamError, "Too many heroes for this task");
    for (int32_t id : cards) {
        if (!Owns(*p.acc, id)) return w.DataFailure(RespBase::ParamError, "The hero is not yours");
        if (std::count(cards.begin(), cards.end(), id) > 1)
            return w.DataFailure(RespBase::ParamError, "The hero is sent twice");
        for (const auto& t : p.towns)
            for (int32_t busy : CardIdsOf(t->cards()))
                if (busy == id) return w.DataFailure(RespBase::ParamError, "The hero is on another task");
    }
    if (user->bread() < row->costBread()) return w.DesignFailure(ErrorPathType::eptShortBread);

    user->bread(user->bread() - row->costBread());
    auto town = std::make_shared<UserTown>();
    town->tid(p.nextTown++);
    town->userId(p.userId);
    town->townId(row->tid());
    town->cards(asked->cards());
    town->taskState(static_cast<int32_t>(TaskState::tsUnCompleted));
    town->beginTime(w.clock());
    town->doneTime(town->beginTime() + row->costTime() * kMinuteMs);
    town->taskRate(row->baseRate());
    p.towns.push_back(town);
    auto reply = ObjectReply(town);
    auto delta = Delta(p.userId);
    delta->bread(-row->costBread());
    reply->modData()->UserInfo(delta);
    PointsChanged(w, p, *reply);
    return w.Write(reply);
}

std::string GotTownItem(World& w, Player& p, const WireRequest& request) {
    Refresh(w, p);
    auto it = Named(p, request);
    Ptr<UserTown> town = *it;
    if (town->taskState() != static_cast<int32_t>(TaskState::tsCompleted))
        return w.DataFailure(RespBase::ParamError, "The task is not done yet");
    Ptr<GDTownTask> row = RowByTid(w.design->TownTasks(), town->townId());
    p.towns.erase(it);

    auto result = std::make_shared<TownResult>();
    town->isSuccess(true);
    result->userTown(town);
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    const int32_t userExp = row ? row->userExp() : 0;
    result->gotExp(userExp);
    user->userExp(user->userExp() + userExp);
    delta->userExp(userExp);
    auto heroes = std::make_shared<List<Ptr<BattleCard>>>();
    for (int32_t id : CardIdsOf(town->cards())) {
        auto hero = std::make_shared<BattleCard>();
        hero->cardId(id);
        hero->gotExp(row ? row->cardExp() : 0);
        heroes->push_back(hero);
    }
    result->battleCards(heroes);
    auto items = std::make_shared<List<Ptr<UserItem>>>();
    auto bag = std::make_shared<List<Ptr<UserItem>>>();
    if (w.design->TownItems())
        for (const auto& reward : *w.design->TownItems()) {
            if (reward->townId() != town->townId()) continue;
            if (reward->itemId() == SpecialIds::Coin) {
                user->coin(user->coin() + reward->itemCount());
                delta->coin(delta->coin() + reward->itemCount());
                auto coins = std::make_shared<UserItem>();
                coins->itemId(reward->itemId());
                coins->itemCount(reward->itemCount());
                items->push_back(coins);
            } else {
                Ptr<UserItem> given = GiveItem(*p.acc, p.userId, reward->itemId(), reward->itemCount());
                items->push_back(given);
                bag->push_back(given);
            }
        }
    result->userItems(items);
    auto reply = ObjectReply(result);
    reply->modData()->UserInfo(delta);
    if (!bag->empty()) reply->modData()->UserItems(bag);
    return w.Write(reply);
}

std::string CancelTownTask(World& w, Player& p, const WireRequest& request) {
    p.towns.erase(Named(p, request));
    return w.Generic();
}

}  // namespace

void AddTownOps(OpTable& table) {
    table.Game("Town/get_town_task_list", TownTasks);
    table.Game("Town/start_town_task", StartTownTask);
    table.Game("Town/got_town_item", GotTownItem);
    table.Game("Town/cancel_town_task", CancelTownTask);
}

}  // namespace Zentro::Glimmark::DevServer
