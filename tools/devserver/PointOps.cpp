// The point purchases, priced by the design's purchase rows.
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kEnergyAction = 1;  // the design's BuyConfigs row of energy purchases

std::string BuyEnergy(World& w, Player& p, const WireRequest&) {
    Ptr<GDBuyConfig> config = RowByTid(w.design->BuyConfigs(), kEnergyAction);
    if (!config) return w.DataFailure(RespBase::ServerError, "Energy is not for sale");
    int32_t price = config->PriceOf(p.energyBought + 1);
    auto user = p.acc->UserInfo();
    if (user->crystal() < price) return w.DesignFailure(403);
    ++p.energyBought;
    Ptr<BuyInfo> held;
    for (const auto& b : *p.acc->BuyInfos())
        if (b->actionId() == kEnergyAction && b->sourceId() == 0) held = b;
    if (!held) {
        held = std::make_shared<BuyInfo>();
        held->actionId(kEnergyAction);
        p.acc->BuyInfos()->Add(held);
    }
    held->sourceValue(held->sourceValue() + 1);
    user->crystal(user->crystal() - price);
    user->energy(user->energy() + config->itemCount());
    auto reply = std::make_shared<RespBase>();
    auto delta = Delta(p.userId);
    delta->crystal(-price);
    delta->energy(config->itemCount());
    reply->modData()->UserInfo(delta);
    auto bought = std::make_shared<BuyInfo>();
    bought->modType(1);
    bought->actionId(kEnergyAction);
    bought->sourceValue(1);
    reply->modData()->BuyInfos(std::make_shared<List<Ptr<BuyInfo>>>(1, bought));
    return w.Write(reply);
}

}  // namespace

void AddPointOps(OpTable& table) { table.Game("Point/buy_user_engery", BuyEnergy); }

}  // namespace Zentro::Glimmark::DevServer
