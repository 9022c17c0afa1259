// The bag operations: selling, crafting from materials or pieces, using items (alone or on heroes)
// and opening gifts. Every list is checked whole before anything changes.
#include <map>

#include "model/account/ReqBagItem.h"
#include "model/account/RespCommonList.h"
#include "model/game/GameDataUtils.h"
#include "model/game/SpecialIds.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kUpdate = static_cast<int32_t>(ModDataType::mdtUpdate);
constexpr int32_t kUseOnAccount = 1;
constexpr int32_t kUseOnHero = 2;

// Item id -> count; summed in 64 bits, so counts that add up past the int range are not read as a few.
using Counts = std::map<int32_t, int64_t>;

// Null when the bag holds every count; else the refusal.
std::string Missing(World& w, const Player& p, const Counts& counts) {
    for (const auto& [itemId, count] : counts)
        if (count <= 0 || HeldCount(*p.acc, itemId) < count) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    return {};
}

std::string Sell(World& w, Player& p, const Counts& counts) {
    if (counts.empty()) return w.DesignFailure(ErrorPathType::eptParamError);
    int64_t coin = 0;
    for (const auto& [itemId, count] : counts) {
        Ptr<GDItemInfo> item = RowByTid(w.design->ItemInfos(), itemId);
        if (!item || item->saleCoin() <= 0) return w.DesignFailure(ErrorPathType::eptParamError);
        coin += int64_t{item->saleCoin()} * count;
    }
    if (std::string refused = Missing(w, p, counts); !refused.empty()) return refused;
    auto reply = std::make_shared<RespBase>();
    for (const auto& [itemId, count] : counts)
        PushItem(*reply, TakeItem(*p.acc, itemId, static_cast<int32_t>(count)));
    UserDetail& user = *p.acc->UserInfo();
    user.coin(user.coin() + coin);
    UserDelta(*reply, p).coin(coin);
    return w.Write(reply);
}

std::string SaleUserItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqBagItem>(request);
    return Sell(w, p, {{asked->itemId(), asked->itemCount()}});
}

std::string SaleUserItems(World& w, Player& p, const WireRequest& request) {
    Counts counts;
    auto asked = ListPayloadOf<UserItem>(request);
    for (const auto& i : *asked)
        if (i) counts[i->itemId()] += i->itemCount();
    return Sell(w, p, counts);
}

// `crafts` of the product from its materials and coins; the product comes to the bag.
std::string Craft(World& w, Player& p, int32_t productId, int32_t crafts, const Counts& perCraft,
                  int64_t coinPerCraft) {
    if (crafts <= 0 || perCraft.empty()) return w.DesignFailure(ErrorPathType::eptParamError);
    Counts needed;
    for (const auto& [itemId, count] : perCraft) needed[itemId] = count * crafts;
    if (std::string refused = Missing(w, p, needed); !refused.empty()) return refused;
    const int64_t coin = coinPerCraft * crafts;
    UserDetail& user = *p.acc->UserInfo();
    if (user.coin() < coin) return w.DesignFailure(ErrorPathType::eptShortCoin);
    user.coin(user.coin() - coin);
    auto reply = std::make_shared<RespBase>();
    UserDelta(*reply, p).coin(-coin);
    for (const auto& [itemId, count] : needed)
        PushItem(*reply, TakeItem(*p.acc, itemId, static_cast<int32_t>(count)));
    PushItem(*reply, GiveItem(*p.acc, p.userId, productId, crafts));
    return w.Write(reply);
}

// Crafting from pieces: the piece record says how many make one and what the craft costs.
std::string CraftFromPieces(World& w, Player& p, int32_t pieceId, int32_t crafts) {
    const int32_t productId = GameDataUtils::getItemIdByDebrisId(pieceId);
    Ptr<GDItemInfo> piece = RowByTid(w.design->ItemInfos(), pieceId);
    if (productId <= 0 || !piece || piece->mixCount() <= 0 || !RowByTid(w.design->ItemInfos(), productId))
        return w.DesignFailure(ErrorPathType::eptParamError);
    return Craft(w, p, productId, crafts, {{pieceId, piece->mixCount()}}, piece->mixCoin());
}

std::string MixUserItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqBagItem>(request);
    Ptr<GDItemInfo> product = RowByTid(w.design->ItemInfos(), asked->itemId());
    if (!product) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    Counts perCraft;
    if (w.design->ItemMixs())
        for (const auto& m : *w.design->ItemMixs())
            if (m->mixItemId() == product->tid()) perCraft[m->sourceItemId()] += m->itemCount();
    // An item without a formula is made from its pieces.
    if (perCraft.empty()) return CraftFromPieces(w, p, product->tid() + 4000, asked->itemCount());
    return Craft(w, p, product->tid(), asked->itemCount(), perCraft, product->mixCoin());
}

std::string MixItemDebris(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqBagItem>(request);
    return CraftFromPieces(w, p, asked->itemId(), asked->itemCount());
}

// Experience that `count` of the item gives: its value rows for the experience resource.
int64_t ExpOf(const World& w, int32_t itemId, int64_t count) {
    float exp = 0;
    if (w.design->ItemValues())
        for (const auto& v : *w.design->ItemValues())
            if (v->sourceId() == itemId && v->itemId() == SpecialIds::Exp) exp += v->itemValue();
    return int64_t{static_cast<int32_t>(exp)} * count;
}

// The hero's experience after a gain: capped at the end of the player's level, as the levels of
// the design's experience rows run.
struct Growth {
    int32_t level = 0;
    int32_t exp = 0;
};
Growth Grow(const World& w, int32_t userLv, Growth from, int64_t gain) {
    Growth g = from;
    if (!w.design->UpgradeExps()) return g;
    int64_t total = int64_t{from.exp} + gain;
    for (const auto& row : *w.design->UpgradeExps()) {
        if (row->cardLv() < total && row->tid() < userLv) {
            g = {row->tid(), row->cardLv()};
            continue;
        }
        if (row->cardLv() < total) total = row->cardLv();
        return {row->tid(), static_cast<int32_t>(total)};
    }
    return g;
}

// Experience items on heroes, checked whole first: every hero held, every item an experience
// item held in the summed count, and every hero able to grow.
std::string UseOnHeroes(World& w, Player& p, const List<Ptr<ReqBagItem>>& uses) {
    Counts counts;
    for (const auto& u : uses) {
        Ptr<GDItemInfo> item = u ? RowByTid(w.design->ItemInfos(), u->itemId()) : nullptr;
        if (!u || !FindCard(*p.acc, u->toId()) || !item) return w.DesignFailure(ErrorPathType::eptDataNoExist);
        // A count below 1 would take experience from one hero to pay for another's.
        if (item->useType() != kUseOnHero || ExpOf(w, item->tid(), 1) <= 0 || u->itemCount() <= 0)
            return w.DesignFailure(ErrorPathType::eptParamError);
        counts[u->itemId()] += u->itemCount();
    }
    if (uses.empty()) return w.DesignFailure(ErrorPathType::eptParamError);
    if (std::string refused = Missing(w, p, counts); !refused.empty()) return refused;
    const int32_t userLv = p.acc->UserInfo()->userLevel();
    std::map<int32_t, Growth> grown;  // by hero
    for (const auto& u : uses) {
        Ptr<UserCard> card = FindCard(*p.acc, u->toId());
        auto it = grown.find(card->cardId());
        const Growth now = it != grown.end() ? it->second : Growth{card->cardLv(), card->cardExp()};
        Growth g = Grow(w, userLv, now, ExpOf(w, u->itemId(), u->itemCount()));
        // A hero at the player's level gains nothing, so the items are not spent.
        if (g.level == now.level && g.exp == now.exp) return w.DesignFailure(ErrorPathType::eptParamError);
        grown[card->cardId()] = g;
    }
    auto reply = std::make_shared<RespBase>();
    for (const auto& [itemId, count] : counts)
        PushItem(*reply, TakeItem(*p.acc, itemId, static_cast<int32_t>(count)));
    for (const auto& [cardId, g] : grown) {
        Ptr<UserCard> card = FindCard(*p.acc, cardId);
        auto delta = std::make_shared<UserCard>();
        delta->tid(card->tid());
        delta->modType(kUpdate);
        delta->cardId(cardId);
        delta->cardLv(g.level - card->cardLv());
        delta->cardExp(g.exp - card->cardExp());
        card->cardLv(g.level);
        card->cardExp(g.exp);
        PushCard(*reply, delta);
    }
    return w.Write(reply);
}

std::string UseUserItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqBagItem>(request);
    Ptr<GDItemInfo> item = RowByTid(w.design->ItemInfos(), asked->itemId());
    if (!item) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    if (item->useType() == kUseOnHero) return UseOnHeroes(w, p, List<Ptr<ReqBagItem>>{asked});
    if (item->useType() != kUseOnAccount) return w.DesignFailure(ErrorPathType::eptParamError);
    if (std::string refused = Missing(w, p, {{item->tid(), asked->itemCount()}}); !refused.empty()) return refused;
    // An item used on the account gives the resources of its value rows.
    auto reply = std::make_shared<RespBase>();
    PushItem(*reply, TakeItem(*p.acc, item->tid(), asked->itemCount()));
    if (w.design->ItemValues())
        for (const auto& v : *w.design->ItemValues())
            if (v->sourceId() == item->tid() && v->itemId() > 0)
                Grant(w, p, v->itemId(), static_cast<int32_t>(v->itemValue()) * asked->itemCount(), *reply);
    return w.Write(reply);
}

std::string UseCardItems(World& w, Player& p, const WireRequest& request) {
    return UseOnHeroes(w, p, *ListPayloadOf<ReqBagItem>(request));
}

std::string OpenItemGift(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqBagItem>(request);
    Ptr<GDItemInfo> gift = RowByTid(w.design->ItemInfos(), asked->itemId());
    List<Ptr<GDItemGift>> always;
    Ptr<GDItemGift> chosen;
    bool hasChoice = false;
    if (w.design->ItemGifts())
        for (const auto& g : *w.design->ItemGifts()) {
            if (g->giftId() != asked->itemId()) continue;
            if (g->isGroup() <= 0) {
                always.push_back(g);
                continue;
            }
            hasChoice = true;
            if (g->itemId() == asked->toId()) chosen = g;
        }
    if (!gift || (always.empty() && !hasChoice)) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    // A choice gift opens only with one of its entries chosen, and only at the player level it asks.
    if ((hasChoice && !chosen) || p.acc->UserInfo()->userLevel() < gift->reqCardLv())
        return w.DesignFailure(ErrorPathType::eptParamError);
    if (std::string refused = Missing(w, p, {{gift->tid(), 1}}); !refused.empty()) return refused;
    auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>());
    PushItem(*reply, TakeItem(*p.acc, gift->tid(), 1));
    if (chosen) always.push_back(chosen);
    for (const auto& g : always) reply->list()->push_back(Grant(w, p, g->itemId(), g->itemCount(), *reply));
    return w.Write(reply);
}

}  // namespace

void AddBagOps(OpTable& table) {
    table.Game("Bag/sale_user_item", SaleUserItem);
    table.Game("Bag/sale_user_items", SaleUserItems);
    table.Game("Bag/mix_user_item", MixUserItem);
    table.Game("Bag/mix_item_debris", MixItemDebris);
    table.Game("Bag/use_user_item", UseUserItem);
    table.Game("Bag/use_card_items", UseCardItems);
    table.Game("Bag/open_item_gift", OpenItemGift);
}

}  // namespace Zentro::Glimmark::DevServer
