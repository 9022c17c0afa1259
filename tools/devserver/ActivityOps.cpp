// The activity operations: the running activities (the list without their texts) and one
// activity's text, which marks it read.
#include "model/game/SystemRecords.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

struct Running {
    int32_t tid;
    const char* name;
    const char* text;
    int32_t type;
};
constexpr Running kActivities[] = {{1, "Double Drops", "Every level drops twice the items this week.", 1},
                                   {2, "Weekend Gift", "Check in on the weekend for a gift.", 2}};

// The period is set around the current clock, from one day (86400000 ms) before to six days after.
// It moves along with every request, so these activities do not run out.
Ptr<GameActivity> Activity(const World& w, const Running& a, bool withText, bool read) {
    auto r = std::make_shared<GameActivity>();
    r->tid(a.tid);
    r->actName(a.name);
    r->actType(a.type);
    r->beginTime(w.clock() - 86400000);
    r->endTime(w.clock() + 6 * 86400000);
    if (withText) r->actDesc(a.text);
    r->isRead(read ? 1 : 0);
    return r;
}

std::string ActivityList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    auto list = std::make_shared<List<Ptr<GameActivity>>>();
    // The read mark is looked up by tid for this player, so a tid in the table must stay unique
    // and keep its meaning.
    for (const Running& a : kActivities) list->push_back(Activity(w, a, false, m.activitiesRead.count(a.tid) > 0));
    return w.Write(ListReply(list));
}

std::string ActivityInfo(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<GameActivity>(request);
    for (const Running& a : kActivities) {
        if (a.tid != asked->tid()) continue;
        // Marked only after the id was found, so an unknown one leaves no trace. Asking again
        // changes nothing, and the reply already shows the activity as read.
        MetaOf(w, p).activitiesRead.insert(a.tid);
        return w.Write(ObjectReply(Activity(w, a, true, true)));
    }
    return w.DesignFailure(ErrorPathType::eptDataNoExist);
}

}  // namespace

void AddActivityOps(OpTable& table) {
    table.Game("Activity/get_activity_list", ActivityList);
    table.Game("Activity/get_activity_info", ActivityInfo);
}

}  // namespace Zentro::Glimmark::DevServer
