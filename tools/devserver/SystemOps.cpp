// The system operations: the centre's lists, app version and server facts, and the game server's
// clock.
#include "model/account/AppVersion.h"
#include "model/account/SystemInfo.h"
#include "model/game/SystemRecords.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::string CommonList(World& w, const WireRequest& request) {
    if (request.className == "ServerInfo") {
        auto servers = w.Servers();
        return w.Write(ListReply(servers ? servers : std::make_shared<List<Ptr<ServerInfo>>>()));
    }
    if (request.className == "SystemConfig") {
        auto rows =
            w.design->SystemConfigs() ? w.design->SystemConfigs() : std::make_shared<List<Ptr<GDSystemConfig>>>();
        return w.Write(ListReply(rows));
    }
    return w.DataFailure(RespBase::ParamError, "No such list: " + request.className);
}

std::string SystemUpdate(World& w, const WireRequest&) {
    auto v = std::make_shared<AppVersion>();
    v->osType(2);
    v->versionName("1.0.1");
    return w.Write(ObjectReply(v));
}

std::string SystemInfo(World& w, const WireRequest&) {
    auto info = std::make_shared<Model::SystemInfo>();
    info->serverVersion("loopback");
    return w.Write(ObjectReply(info));
}

std::string SystemTime(World& w, Player&, const WireRequest&) { return w.Generic(); }

}  // namespace

void AddSystemOps(OpTable& table) {
    table.Center("common/get_common_list", CommonList);
    table.Center("system/system_update", SystemUpdate);
    table.Center("system/system_info", SystemInfo);
    table.Game("system/system_time", SystemTime);
}

}  // namespace Zentro::Glimmark::DevServer
