// The shop operations: each shop's goods are drawn once from the design's shop rows for the
// player's level and kept until a refresh, which costs crystals by the purchase rule.
#include <cstdlib>

#include "model/data/ReqShopItem.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int64_t kHourMs = 3600000;

// The purchase that refreshes each shop.
ActionType RefreshAction(int32_t shopType) {
    // The cast accepts a number that matches no enumerator; it ends in the default, which is how
    // KnownShop tells an unknown shop.
    switch (static_cast<ShopType>(shopType)) {
        case ShopType::stNormal: return ActionType::atBuyShop;
        case ShopType::stGnome: return ActionType::atBuyGnomeShop;
        case ShopType::stPvp: return ActionType::atBuyPvpShop;
        case ShopType::stExpedition: return ActionType::atBuyExpeditionShop;
        case ShopType::stVacant: return ActionType::atBuyVacantShop;
        default: return ActionType::atNone;
    }
}

bool KnownShop(int32_t shopType) { return RefreshAction(shopType) != ActionType::atNone; }

// The next refresh hour of the shop's design row (first hour, then every interval); 0 without a row.
int64_t NextRefresh(const World& w, int32_t shopType) {
    Ptr<GDShopConfig> row = RowByTid(w.design->ShopConfigs(), shopType);
    // The interval must be positive, or the loop below would never get past now.
    if (!row || row->intervalTime() <= 0) return 0;
    const int64_t now = w.clock();
    const int64_t dayStart = DayOf(now) * 24 * kHourMs;
    // With a first hour of 5 and an interval of 6, a clock at 12:30 steps through 5 and 11 to
    // 17:00. At exactly 11:00 the answer is also 17:00, since a refresh hour equal to now has
    // passed. Before 5:00 it is 5:00.
    int64_t next = dayStart + row->initHour() * kHourMs;
    while (next <= now) next += row->intervalTime() * kHourMs;
    return next;
}

// The count in the player's purchase row for this action with source 0; rows for other sources are
// passed over. No such row means 0, so the next purchase is priced as the first.
int32_t HeldCount(const Player& p, ActionType action) {
    for (const auto& b : *p.acc->BuyInfos())
        if (b->actionId() == static_cast<int32_t>(action) && b->sourceId() == 0) return b->sourceValue();
    return 0;
}

// Builds a new list from the design without storing it; callers put it in the player's shops.
// Nothing is random here: every listed item of every row that fits the shop and level becomes a
// good, so two draws differ only when the level or the design does.
Ptr<ShopList> DrawShop(World& w, Player& p, int32_t shopType) {
    auto shop = std::make_shared<ShopList>();
    shop->shopType(shopType);
    shop->shopList(std::make_shared<List<Ptr<UserShop>>>());
    const int32_t level = p.acc->UserInfo()->userLevel();
    if (w.design->ShopItems())
        for (const auto& row : *w.design->ShopItems()) {
            // Both level bounds are inclusive: a row for 10 to 20 serves levels 10 and 20.
            if (row->shopType() != shopType || level < row->beginLv() || level > row->endLv()) continue;
            // The added comma ends the last id, so the loop needs no special case for it:
            // "101,102" becomes "101,102," and gives two goods.
            std::string ids = row->items() + ",";
            for (size_t at = 0, comma; (comma = ids.find(',', at)) != std::string::npos; at = comma + 1) {
                const int32_t itemId = std::atoi(ids.substr(at, comma - at).c_str());
                // atoi gives 0 for an empty or non-numeric piece, so stray commas in the row add
                // no goods.
                if (itemId <= 0) continue;
                auto good = std::make_shared<UserShop>();
                // Goods are numbered from 1 across all rows of the shop, in the order they are
                // added.
                good->tid(static_cast<int32_t>(shop->shopList()->size()) + 1);
                good->userId(p.userId);
                good->itemId(itemId);
                good->itemCount(row->itemCount());
                good->shopType(shopType);
                good->price(row->price());
                good->priceType(row->priceType());
                shop->shopList()->push_back(good);
            }
        }
    return shop;
}

// The shop as the player sees it, with its next refresh and the price of a refresh now.
std::string ShopReply(World& w, Player& p, const Ptr<ShopList>& shop, const Ptr<ModData>& delta = nullptr) {
    shop->nextCd(NextRefresh(w, shop->shopType()));
    const ActionType action = RefreshAction(shop->shopType());
    Ptr<GDBuyConfig> price = RowByTid(w.design->BuyConfigs(), static_cast<int32_t>(action));
    // The price is that of the purchase to come: with 2 already counted, it is the price of the
    // third. A missing price row shows 0.
    shop->refreshCrystal(price ? price->PriceOf(HeldCount(p, action) + 1) : 0);
    auto reply = ObjectReply(shop);
    if (delta) reply->modData(delta);
    return w.Write(reply);
}

std::string GetShopList(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqShopItem>(request);
    if (!KnownShop(asked->shopType())) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    // A reference to the stored pointer, so the draw below is kept for later calls. The shop type
    // is checked first so that an unknown one is not looked up here.
    Ptr<ShopList>& shop = MetaOf(w, p).shops[asked->shopType()];
    if (!shop) shop = DrawShop(w, p, asked->shopType());
    return ShopReply(w, p, shop);
}

// Payment comes before the draw: when Buy fails, its failure is the reply and the old goods stay,
// along with their sold marks.
std::string RefreshShop(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqShopItem>(request);
    if (!KnownShop(asked->shopType())) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    auto paid = std::make_shared<RespBase>();
    // The player's delta is in place before Buy is given this reply object, whose modData then
    // goes out with the new list.
    paid->modData()->UserInfo(Delta(p.userId));
    Purchase bought = Buy(w, p, RefreshAction(asked->shopType()), 0, 1, *paid);
    if (!bought.failure.empty()) return bought.failure;
    Ptr<ShopList>& shop = MetaOf(w, p).shops[asked->shopType()];
    // Replaces the whole list, so the new goods are separate records and do not carry over the old
    // isBuy marks.
    shop = DrawShop(w, p, asked->shopType());
    return ShopReply(w, p, shop, paid->modData());
}

// Every refusal comes before the first change, so a failed purchase takes no money and gives no
// item. The price, currency and count come from the stored good, and the request only names the
// shop and item.
std::string BuyShopItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqShopItem>(request);
    // Only a good of the player's shop is sold (a shop not listed yet is drawn as its list would
    // show it), once until the next refresh.
    Ptr<UserShop> listed;
    if (KnownShop(asked->shopType()) && asked->itemId() > 0) {
        Ptr<ShopList>& shop = MetaOf(w, p).shops[asked->shopType()];
        if (!shop) shop = DrawShop(w, p, asked->shopType());
        for (const auto& good : *shop->shopList())
            if (good->itemId() == asked->itemId()) listed = good;
    }
    if (!listed) return w.DataFailure(RespBase::ParamError, "No such goods");
    // Still in the list but already sold; only a new draw makes it available again.
    if (listed->isBuy() == 1) return w.DesignFailure(ErrorPathType::eptShortTime);
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    const int32_t price = listed->price();
    switch (listed->priceType()) {
        case 1:
            if (user->coin() < price) return w.DesignFailure(ErrorPathType::eptShortCoin);
            user->coin(user->coin() - price);
            // The account holds the new balance, but the delta holds the change: a price of 30 on
            // 100 coins leaves 70 there and sends -30.
            delta->coin(-price);
            break;
        case 2:
            if (user->crystal() < price) return w.DesignFailure(ErrorPathType::eptShortCrystal);
            user->crystal(user->crystal() - price);
            delta->crystal(-price);
            break;
        case 3:
            if (user->honor() < price) return w.DesignFailure(ErrorPathType::eptShortHonor);
            user->honor(user->honor() - price);
            delta->honor(-price);
            break;
        default: return w.DataFailure(RespBase::ServerError, "The goods have no price");
    }
    // listed points at the same record as the stored shop, so the mark outlasts this call and
    // shows in the next list.
    listed->isBuy(1);
    Ptr<UserItem> bought = GiveItem(*p.acc, p.userId, asked->itemId(), listed->itemCount());
    auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>(1, bought));
    reply->modData()->UserInfo(delta);
    // The same row goes out twice: as the reply's list of what was bought, and among the account
    // changes beside the money spent.
    reply->modData()->UserItems(std::make_shared<List<Ptr<UserItem>>>(1, bought));
    return w.Write(reply);
}

}  // namespace

// Binds the handlers to their operation names; they are local to this source, so the table is the
// way to reach them.
void AddShopOps(OpTable& table) {
    table.Game("Shop/get_shop_list", GetShopList);
    table.Game("Shop/refresh_shop_list", RefreshShop);
    table.Game("Shop/buy_shop_item", BuyShopItem);
}

}  // namespace Zentro::Glimmark::DevServer
