// The check-in operations: one check-in a day (server clock, UTC), counted through the month; the
// n-th check-in gives the design's n-th row (rows repeat past the last), doubled from its VIP level.
#include <ctime>

#include "model/session/SignInfo.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::tm Utc(int64_t ms) {
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

int32_t DaysInMonth(const std::tm& day) {
    static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int32_t year = day.tm_year + 1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[day.tm_mon] + (day.tm_mon == 1 && leap ? 1 : 0);
}

// A new month starts the count again.
void Roll(const World& w, MetaState& m) {
    if (m.lastSignDay < 0) return;
    const std::tm last = Utc(m.lastSignDay * 86400000);
    const std::tm now = Utc(w.clock());
    if (last.tm_year != now.tm_year || last.tm_mon != now.tm_mon) m.signIndex = 0;
}

Ptr<GDDailySign> RowOf(const World& w, int32_t ordinal) {
    const auto& rows = w.design->DailySigns();
    if (!rows || rows->empty()) return nullptr;
    return (*rows)[static_cast<size_t>(ordinal - 1) % rows->size()];
}

bool Doubled(const GDDailySign& row, const Player& p) {
    return row.doubleVip() > 0 && p.acc->UserInfo()->vip() >= row.doubleVip();
}

std::string SignState(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    Roll(w, m);
    auto info = std::make_shared<SignInfo>();
    info->signIndex(m.signIndex);
    info->monthDays(DaysInMonth(Utc(w.clock())));
    info->isTodaySign(m.lastSignDay == DayOf(w.clock()));
    Ptr<GDDailySign> next = RowOf(w, m.signIndex + (info->isTodaySign() ? 0 : 1));
    info->isSignDouble(next && Doubled(*next, p));
    return w.Write(ObjectReply(info));
}

std::string DailySign(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    Roll(w, m);
    const int64_t today = DayOf(w.clock());
    if (m.lastSignDay == today) return w.DesignFailure(ErrorPathType::eptShortTime);
    Ptr<GDDailySign> row = RowOf(w, m.signIndex + 1);
    if (!row) return w.DataFailure(RespBase::ServerError, "No check-in rewards");
    ++m.signIndex;
    m.lastSignDay = today;
    auto lines = std::make_shared<List<Ptr<UserItem>>>();
    auto reply = ListReply(lines);
    reply->modData()->UserInfo(Delta(p.userId));
    const int32_t count = row->itemCount() * (Doubled(*row, p) ? 2 : 1);
    lines->push_back(Reward(p, row->itemId(), count, *reply->modData()->UserInfo(), *reply));
    return w.Write(reply);
}

}  // namespace

void AddSignOps(OpTable& table) {
    table.Game("Sign/get_sign_info", SignState);
    table.Game("Sign/user_daily_sign", DailySign);
}

}  // namespace Zentro::Glimmark::DevServer
