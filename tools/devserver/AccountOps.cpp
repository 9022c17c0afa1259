// The game server's account operations: the account snapshot, the player record, red dots and
// account settings.
#include "model/account/AccountConfig.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::string AccountData(World& w, Player& p, const WireRequest&) { return w.Write(ObjectReply(p.acc)); }

std::string UserDetail(World& w, Player& p, const WireRequest&) { return w.Write(ObjectReply(p.acc->UserInfo())); }

std::string UserPoints(World& w, Player& p, const WireRequest&) {
    return w.Write(ListReply(std::make_shared<List<int32_t>>(p.points.begin(), p.points.end())));
}

std::string SaveAccountConfig(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<AccountConfig>(request);
    if (asked->ckey().empty()) return w.DataFailure(RespBase::ParamError, "The setting has no key");
    auto& rows = *p.acc->AccountConfigs();
    for (int32_t i = 0; i < rows.Count(); ++i) {
        if (rows[i]->ckey() != asked->ckey()) continue;
        if (asked->cvalue().empty()) {
            rows.RemoveAt(i);
        } else {
            rows[i]->cvalue(asked->cvalue());
        }
        return w.Generic();
    }
    auto row = std::make_shared<AccountConfig>();
    row->userId(p.userId);
    row->ckey(asked->ckey());
    row->cvalue(asked->cvalue());
    rows.Add(row);
    return w.Generic();
}

}  // namespace

void AddAccountOps(OpTable& table) {
    table.Game("Account/get_acc_data", AccountData);
    table.Game("Account/get_user_detail", UserDetail);
    table.Game("Account/get_user_point", UserPoints);
    table.Game("Account/save_account_config", SaveAccountConfig);
}

}  // namespace Zentro::Glimmark::DevServer
