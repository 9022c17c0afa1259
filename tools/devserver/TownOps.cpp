// The town-hall operations.
#include "model/account/UserTown.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::string TownTasks(World& w, Player&, const WireRequest&) {
    return w.Write(ListReply(std::make_shared<List<Ptr<UserTown>>>()));
}

}  // namespace

void AddTownOps(OpTable& table) { table.Game("Town/get_town_task_list", TownTasks); }

}  // namespace Zentro::Glimmark::DevServer
