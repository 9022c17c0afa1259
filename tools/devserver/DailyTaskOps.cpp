// The daily task operations. A time task is done within its hours of the server clock (UTC); an
// action task counts the stars the player holds on normal levels.
#include <algorithm>

#include "model/account/DailyInfo.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kTimeTask = 1;  // the design's reachType of a task done within its hours

int32_t NormalStars(const World& w, const Player& p) {
    int32_t stars = 0;
    for (const auto& [sub, star] : p.stars) {
        Ptr<GDSubLevel> row = RowByTid(w.design->SubLevels(), sub);
        if (row && row->levelType() == 1) stars += star;
    }
    return stars;
}

Ptr<DailyInfo> Progress(const World& w, const Player& p, const MetaState& m, const GDDailyTask& row) {
    auto d = std::make_shared<DailyInfo>();
    d->dailyTaskId(row.tid());
    if (row.reachType() == kTimeTask) {
        const int64_t hour = w.clock() / 3600000 % 24;
        d->taskValue(1);
        d->doneValue(hour >= row.intervalBegin() && hour < row.intervalEnd() ? 1 : 0);
    } else {
        d->taskValue(row.actionValue());
        d->doneValue(std::min(NormalStars(w, p), row.actionValue()));
    }
    d->isDone(d->doneValue() >= d->taskValue() ? 1 : 0);
    d->isGotItem(m.dailiesGot.count(row.tid()) ? 1 : 0);
    return d;
}

std::string DailyList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    auto list = std::make_shared<List<Ptr<DailyInfo>>>();
    const int32_t level = p.acc->UserInfo()->userLevel();
    if (w.design->DailyTasks())
        for (const auto& row : *w.design->DailyTasks())
            if (level >= row->reqLv()) list->push_back(Progress(w, p, m, *row));
    return w.Write(ListReply(list));
}

// The rewards of the task's rows for the player's VIP level (rows of a higher VIP level are left).
std::string GotDaily(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<DailyInfo>(request);
    MetaState& m = MetaOf(w, p);
    Ptr<GDDailyTask> row = RowByTid(w.design->DailyTasks(), asked->dailyTaskId());
    if (!row || p.acc->UserInfo()->userLevel() < row->reqLv()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    if (Progress(w, p, m, *row)->isDone() == 0 || m.dailiesGot.count(row->tid()))
        return w.DesignFailure(ErrorPathType::eptShortTime);
    m.dailiesGot.insert(row->tid());
    auto lines = std::make_shared<List<Ptr<UserItem>>>();
    auto reply = ListReply(lines);
    reply->modData()->UserInfo(Delta(p.userId));
    if (w.design->DailyTaskItems())
        for (const auto& item : *w.design->DailyTaskItems())
            if (item->dailyTaskId() == row->tid() && item->vip() <= p.acc->UserInfo()->vip())
                lines->push_back(Reward(p, item->itemId(), item->itemCount(), *reply->modData()->UserInfo(), *reply));
    return w.Write(reply);
}

}  // namespace

void AddDailyTaskOps(OpTable& table) {
    table.Game("DailyTask/daily_task_list", DailyList);
    table.Game("DailyTask/got_daily_task_item", GotDaily);
}

}  // namespace Zentro::Glimmark::DevServer
