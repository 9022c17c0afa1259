// The point purchases, priced by the design's purchase rows.
#include <cmath>

#include "model/account/ComItem.h"
#include "model/session/BattleInfo.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/ModeState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/PointClock.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// A point purchase of one count: charged by the purchase rule, then `give` adds what was bought to
// the player and to the delta.
std::string BuyPoint(World& w, Player& p, ActionType action, int32_t sourceId,
                     void (*give)(const GDBuyConfig&, UserDetail& user, UserDetail& delta)) {
    auto reply = std::make_shared<RespBase>();
    reply->modData()->UserInfo(Delta(p.userId));
    Purchase bought = Buy(w, p, action, sourceId, 1, *reply);
    if (!bought.failure.empty()) return bought.failure;
    if (give) give(*bought.config, *p.acc->UserInfo(), *reply->modData()->UserInfo());
    PointsChanged(w, p, *reply);
    return w.Write(reply);
}

// Priced and limited by the player's VIP row like every other point purchase.
std::string BuyEnergy(World& w, Player& p, const WireRequest&) {
    return BuyPoint(w, p, ActionType::atBuyEnergy, 0, [](const GDBuyConfig& c, UserDetail& user, UserDetail& delta) {
        user.energy(user.energy() + c.itemCount());
        delta.energy(delta.energy() + c.itemCount());
    });
}

std::string BuySkill(World& w, Player& p, const WireRequest&) {
    // The client fills its skill points itself, so the delta carries only the price.
    return BuyPoint(w, p, ActionType::atBuySkill, 0,
                    [](const GDBuyConfig&, UserDetail& user, UserDetail&) { user.skillPt(user.maxSkillPt()); });
}

std::string BuyBread(World& w, Player& p, const WireRequest&) {
    return BuyPoint(w, p, ActionType::atBuyBread, 0, [](const GDBuyConfig& c, UserDetail& user, UserDetail& delta) {
        user.bread(user.bread() + c.itemCount());
        delta.bread(c.itemCount());
    });
}

std::string BuyPvp(World& w, Player& p, const WireRequest&) {
    auto reply = std::make_shared<RespBase>();
    reply->modData()->UserInfo(Delta(p.userId));
    Purchase bought = Buy(w, p, ActionType::atBuyPvpBattle, 0, 1, *reply);
    if (!bought.failure.empty()) return bought.failure;
    // What was bought: one arena battle more today.
    --TodayOf(w, p).pvpBattlesToday;
    return w.Write(reply);
}

std::string ResetPvp(World& w, Player& p, const WireRequest&) {
    return BuyPoint(w, p, ActionType::atResetPvpTime, 0, nullptr);
}

std::string BuyLevelCount(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    if (!RowByTid(w.design->SubLevels(), asked->subLevelId())) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    return BuyPoint(w, p, ActionType::atBuyResetLvl, asked->subLevelId(), nullptr);
}

// `count` purchases at once; a purchase is critical (its coins times the critical value) each time
// its ordinal crosses a whole multiple of 1 / criticalRate, so the answer stays reproducible.
std::string BuyCoin(World& w, Player& p, const WireRequest& request) {
    const int32_t count = request.device ? static_cast<int32_t>(request.device->sourceId()) : 0;
    if (count < 1) return w.DataFailure(RespBase::ParamError, "Nothing to buy");
    int32_t before = 0;
    for (const auto& b : *p.acc->BuyInfos())
        if (b->actionId() == static_cast<int32_t>(ActionType::atBuyCoin) && b->sourceId() == 0)
            before = b->sourceValue();
    auto paid = std::make_shared<RespBase>();
    paid->modData()->UserInfo(Delta(p.userId));
    Purchase bought = Buy(w, p, ActionType::atBuyCoin, 0, count, *paid);
    if (!bought.failure.empty()) return bought.failure;
    const GDBuyConfig& c = *bought.config;
    auto lines = std::make_shared<List<Ptr<ComItem>>>();
    int64_t coins = 0;
    for (int32_t k = before + 1; k <= before + count; ++k) {
        auto line = std::make_shared<ComItem>();
        line->itemId(c.itemId());
        const bool critical = std::floor(k * c.criticalRate()) > std::floor((k - 1) * c.criticalRate());
        line->isCritical(critical);
        line->itemCount(critical ? static_cast<int32_t>(c.itemCount() * c.criticalValue()) : c.itemCount());
        coins += line->itemCount();
        lines->push_back(line);
    }
    UserDetail& user = *p.acc->UserInfo();
    user.coin(user.coin() + coins);
    paid->modData()->UserInfo()->coin(paid->modData()->UserInfo()->coin() + coins);
    auto reply = ListReply(lines);
    reply->modData(paid->modData());
    return w.Write(reply);
}

}  // namespace

void AddPointOps(OpTable& table) {
    table.Game("Point/buy_user_engery", BuyEnergy);
    table.Game("Point/buy_user_skill", BuySkill);
    table.Game("Point/buy_user_bread", BuyBread);
    table.Game("Point/buy_user_pvp", BuyPvp);
    table.Game("Point/reset_user_pvp", ResetPvp);
    table.Game("Point/buy_level_count", BuyLevelCount);
    table.Game("Point/buy_user_coin", BuyCoin);
}

}  // namespace Zentro::Glimmark::DevServer
