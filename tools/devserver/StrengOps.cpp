// The equipment operations: strengthening a worn item to a target level and enchanting it with
// material items.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "model/account/CardItem.h"
#include "model/game/SpecialIds.h"
#include "model/session/StrengResult.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kUpdate = static_cast<int32_t>(ModDataType::mdtUpdate);
constexpr int32_t kEnchantCoin = 10;  // coins per enchant energy point when the design names none

// The item the hero wears; null when the hero or the item is not there.
Ptr<CardItem> Worn(const Player& p, int32_t cardId, int32_t itemId) {
    Ptr<UserCard> card = FindCard(*p.acc, cardId);
    if (card && card->cardItems())
        for (const auto& i : *card->cardItems())
            if (i->itemId() == itemId) return i;
    return nullptr;
}

Ptr<GDItemUpgrade> UpgradeOf(const World& w, int32_t itemId) {
    Ptr<GDItemInfo> item = RowByTid(w.design->ItemInfos(), itemId);
    return item ? RowByTid(w.design->ItemUpgrades(), item->qualityType()) : nullptr;
}

// A delta that adds to the worn item.
Ptr<CardItem> WornDelta(const Player& p, const CardItem& worn) {
    auto d = std::make_shared<CardItem>(p.userId, worn.cardId(), worn.itemId());
    d->tid(worn.tid());
    d->modType(kUpdate);
    return d;
}

std::string StrengCardItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<CardItem>(request);
    Ptr<CardItem> worn = Worn(p, asked->cardId(), asked->itemId());
    if (!worn) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Ptr<GDItemUpgrade> upgrade = UpgradeOf(w, worn->itemId());
    const int32_t from = worn->strengLv();
    const int32_t to = asked->strengLv();
    if (!upgrade || to <= from || to > upgrade->strengMax()) return w.DesignFailure(ErrorPathType::eptParamError);
    auto result = std::make_shared<StrengResult>();
    result->strengs(std::make_shared<List<Ptr<StrengIndex>>>());
    int64_t coin = 0;
    for (int32_t level = from; level < to; ++level) {
        auto step = std::make_shared<StrengIndex>();
        step->itemId(worn->itemId());
        step->cardId(worn->cardId());
        step->strengLv(level + 1);
        step->index(level + 1 - from);
        step->coin(upgrade->initCoin() + level * upgrade->stepCoin());
        step->addRate(upgrade->strengRate());
        coin += step->coin();
        result->strengs()->push_back(step);
    }
    UserDetail& user = *p.acc->UserInfo();
    if (user.coin() < coin) return w.DesignFailure(ErrorPathType::eptShortCoin);
    user.coin(user.coin() - coin);
    const float rate = upgrade->strengRate() * static_cast<float>(to - from);
    worn->strengLv(to);
    worn->strengRate(worn->strengRate() + rate);
    auto reply = ObjectReply(result);
    UserDelta(*reply, p).coin(-coin);
    auto delta = WornDelta(p, *worn);
    delta->strengLv(to - from);
    delta->strengRate(rate);
    PushCardItem(*reply, delta);
    return w.Write(reply);
}

// Energy one unit of the material gives: the first matching row, by item or by kind and quality.
int32_t EnchantEnergy(const World& w, const GDItemInfo& item) {
    if (w.design->EnchantEngrgys())
        for (const auto& e : *w.design->EnchantEngrgys())
            if ((e->itemId() > 0 && e->itemId() == item.tid()) ||
                (e->itemTypeId() == item.itemTypeId() && e->qualityType() == item.qualityType()))
                return e->engrgyCount();
    return 0;
}

int32_t EnchantCoin(const World& w) {
    if (w.design->SystemConfigs())
        for (const auto& c : *w.design->SystemConfigs())
            if (c->ckey() == "EnchantCoin") return std::atoi(c->cvalue().c_str());
    return kEnchantCoin;
}

std::string EnchantCardItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<EnchantInfo>(request);
    Ptr<CardItem> worn = Worn(p, asked->cardId(), asked->itemId());
    if (!worn) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Ptr<GDItemInfo> equip = RowByTid(w.design->ItemInfos(), worn->itemId());
    Ptr<GDItemUpgrade> upgrade = UpgradeOf(w, worn->itemId());
    if (!equip || !upgrade || worn->enchantStar() >= upgrade->enchantMax())
        return w.DesignFailure(ErrorPathType::eptParamError);
    std::map<int32_t, int32_t> materials;
    if (asked->userItems())
        for (const auto& m : *asked->userItems())
            if (m && m->itemCount() > 0) materials[m->itemId()] += m->itemCount();
    if (materials.empty()) return w.DesignFailure(ErrorPathType::eptParamError);
    int32_t energy = 0;
    for (const auto& [itemId, count] : materials) {
        Ptr<GDItemInfo> item = RowByTid(w.design->ItemInfos(), itemId);
        const int32_t each =
            item && !SpecialIds::IsWholeCard(itemId) && item->itemTypeId() != 6 ? EnchantEnergy(w, *item) : 0;
        if (each <= 0) return w.DesignFailure(ErrorPathType::eptParamError);
        if (HeldCount(*p.acc, itemId) < count) return w.DesignFailure(ErrorPathType::eptDataNoExist);
        energy += each * count;
    }
    const int64_t coin = int64_t{energy} * EnchantCoin(w);
    UserDetail& user = *p.acc->UserInfo();
    if (user.coin() < coin) return w.DesignFailure(ErrorPathType::eptShortCoin);

    user.coin(user.coin() - coin);
    auto reply = std::make_shared<RespBase>();
    UserDelta(*reply, p).coin(-coin);
    for (const auto& [itemId, count] : materials) PushItem(*reply, TakeItem(*p.acc, itemId, count));
    // The star is the highest one the summed energy reaches, never above the quality's cap.
    const int32_t total = worn->enchantEngrgy() + energy;
    int32_t star = worn->enchantStar();
    if (w.design->EnchantConfigs())
        for (const auto& c : *w.design->EnchantConfigs())
            if (c->qualityType() == equip->qualityType() && c->totalEngrgy() <= total && c->enchantStar() > star)
                star = std::min(c->enchantStar(), upgrade->enchantMax());
    const float rate = upgrade->enchantRate() * static_cast<float>(star - worn->enchantStar());
    auto delta = WornDelta(p, *worn);
    delta->enchantEngrgy(energy);
    delta->enchantStar(star - worn->enchantStar());
    delta->enchantRate(rate);
    worn->enchantEngrgy(total);
    worn->enchantStar(star);
    worn->enchantRate(worn->enchantRate() + rate);
    PushCardItem(*reply, delta);
    return w.Write(reply);
}

}  // namespace

void AddStrengOps(OpTable& table) {
    table.Game("Streng/streng_card_item", StrengCardItem);
    table.Game("Streng/enchant_card_item", EnchantCardItem);
}

}  // namespace Zentro::Glimmark::DevServer
