// The payment operations. No payment provider is reached: an order is paid when the client confirms
// it with its token (and, for the app store, a receipt), once, by the player who opened it.
#include <algorithm>

#include "dataengine/DataUtils.h"
#include "model/account/UserPayInfo.h"
#include "model/core/DeepCopyHelper.h"
#include "model/core/Format.h"
#include "model/game/DailyRecords.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// Fills a fresh object per call, so the player's own paid flag never lands on the design row. The
// flag is set after the copy so that the copy cannot overwrite it.
Ptr<PayProduct> ProductOf(const MetaState& m, const GDPayProduct& row) {
    auto product = std::make_shared<PayProduct>();
    DeepCopyHelper::Copy(product.get(), &row);
    product->isPayed(m.payedProducts.count(row.tid()) > 0);
    return product;
}

// The crystals of a paid product (doubled the first time where the product says so), its extra
// items, and the VIP level that the paid total reaches.
void Credit(World& w, Player& p, const GDPayProduct& product, RespBase& reply) {
    MetaState& m = MetaOf(w, p);
    // The insert both records the purchase and tells whether it was the first: .second is false
    // when the tid was already in the set. ProductOf reads the same set for its paid flag.
    const bool first = m.payedProducts.insert(product.tid()).second;
    UserDetail& user = *p.acc->UserInfo();
    UserDetail& delta = *reply.modData()->UserInfo();
    // With 60 valid crystals and supFirst 1, the first purchase gives 120 and later ones 60; with
    // any other supFirst it is 60 each time.
    const int32_t crystals = product.validCrystal() * (first && product.supFirst() == 1 ? 2 : 1);
    user.crystal(user.crystal() + crystals);
    delta.crystal(delta.crystal() + crystals);
    // The paid total grows by the undoubled amount, so the first-time bonus does not count towards
    // a VIP level.
    user.payCrystal(user.payCrystal() + product.validCrystal());
    delta.payCrystal(product.validCrystal());
    if (w.design->ProductItems())
        for (const auto& row : *w.design->ProductItems()) {
            if (row->productId() != product.tid()) continue;
            const auto give = static_cast<GiveType>(row->giveType());
            // A fixed gift comes with each purchase, a first gift just with the first one, and a
            // not-first gift from the second one on.
            if (give == GiveType::gtFixFree || (give == GiveType::gtFirstFree && first) ||
                (give == GiveType::gtNotFirstFree && !first))
                Reward(p, row->itemId(), row->itemCount(), delta, reply);
        }
    // Starts from the current level, so a purchase can raise the level but not lower it, and
    // taking the maximum makes the order of the rows irrelevant. It reads payCrystal after the
    // increase above: with rows 100 for level 1 and 500 for level 2, a total going from 450 to 510
    // reaches level 2.
    int32_t vip = user.vip();
    if (w.design->VipPrivileges())
        for (const auto& row : *w.design->VipPrivileges())
            if (row->reachCrystal() <= user.payCrystal()) vip = std::max(vip, row->vip());
    // The delta holds the levels gained (from 1 to 3 is 2), so it has to be worked out before the
    // player's level is overwritten.
    delta.vip(vip - user.vip());
    user.vip(vip);
}

// Finds the design row by the tid in the request; callers test the result for null before using
// it.
Ptr<GDPayProduct> DesignProduct(const World& w, const WireRequest& request) {
    return RowByTid(w.design->PayProducts(), PayloadOf<PayProduct>(request)->tid());
}

std::string ProductList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    auto list = std::make_shared<List<Ptr<PayProduct>>>();
    if (w.design->PayProducts())
        for (const auto& row : *w.design->PayProducts())
            if (row->isValid()) list->push_back(ProductOf(m, *row));
    return w.Write(ListReply(list));
}

std::string BuyProduct(World& w, Player& p, const WireRequest& request) {
    Ptr<GDPayProduct> product = DesignProduct(w, request);
    if (!product || !product->isValid()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    auto reply = std::make_shared<RespBase>();
    // Credit writes through this delta without testing it, so it must be in place before the call.
    reply->modData()->UserInfo(Delta(p.userId));
    Credit(w, p, *product, *reply);
    return w.Write(reply);
}

// Opens an unpaid order and credits nothing; that is left to ConfirmOrder. `plugin` is kept with
// the order so that it can be confirmed only on the road that opened it.
std::string OpenOrder(World& w, Player& p, const WireRequest& request, bool plugin) {
    Ptr<GDPayProduct> product = DesignProduct(w, request);
    if (!product || !product->isValid()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    MetaState& m = MetaOf(w, p);
    auto order = std::make_shared<UserPay>();
    order->tid(m.nextOrder++);
    order->userId(p.userId);
    order->productId(product->tid());
    order->payType(product->payType());
    order->cash(product->crash());
    order->crystal(product->validCrystal());
    // The tid must be set first, because the token is built from it: order 3 of player 7 gets
    // O7-3. The token is also the key under which ConfirmOrder finds the order.
    order->payToken(Format("O{0}-{1}", p.userId, order->tid()));
    // What the plug-in is handed to pay: the order's own digest, which carries no secret here.
    order->paySignature(DataEngine::DataUtils::getMd5(order->payToken() + ":" + std::to_string(product->tid())));
    m.orders[order->payToken()] = {order, plugin};
    return w.Write(ObjectReply(order));
}

std::string ReqIosOrder(World& w, Player& p, const WireRequest& request) { return OpenOrder(w, p, request, false); }
std::string ReqAliOrder(World& w, Player& p, const WireRequest& request) { return OpenOrder(w, p, request, true); }

std::string ConfirmOrder(World& w, Player& p, const WireRequest& request, bool plugin) {
    auto asked = PayloadOf<UserPay>(request);
    MetaState& m = MetaOf(w, p);
    // The search covers just the orders in this player's own state, which is what keeps other
    // players' tokens out.
    auto it = m.orders.find(asked->payToken());
    // An order of another player, or of the other road, is not this player's to confirm.
    if (it == m.orders.end() || it->second.plugin != plugin) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    const Ptr<UserPay>& order = it->second.pay;
    // The paid mark makes an order count once: confirming it again stops here, before anything is
    // credited.
    if (order->isPay() == 1) return w.DesignFailure(ErrorPathType::eptShortTime);
    if (!plugin && asked->paySignature().empty())
        return w.DataFailure(RespBase::ParamError, "The purchase carries no receipt");
    // The product comes from the stored order, not from the request, so what is credited is what
    // was ordered.
    Ptr<GDPayProduct> product = RowByTid(w.design->PayProducts(), order->productId());
    if (!product) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    // The failure returns all stand above this line, so a refused confirmation leaves the order
    // open for another try.
    order->isPay(1);
    if (!plugin) order->extPayData(asked->paySignature());
    auto reply = ObjectReply(order);
    reply->modData()->UserInfo(Delta(p.userId));
    Credit(w, p, *product, *reply);
    return w.Write(reply);
}

std::string PayIos(World& w, Player& p, const WireRequest& request) { return ConfirmOrder(w, p, request, false); }
std::string PayAli(World& w, Player& p, const WireRequest& request) { return ConfirmOrder(w, p, request, true); }

// The VIP levels that have a gift: 1 when the player's VIP level reaches it, 2 once taken.
std::string PayList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    // Several gift rows may share one payId; the set folds them into one entry per level and lists
    // the levels in ascending order.
    std::set<int32_t> levels;
    if (w.design->PayItems())
        for (const auto& row : *w.design->PayItems()) levels.insert(row->payId());
    auto list = std::make_shared<List<Ptr<UserPayInfo>>>();
    for (int32_t level : levels) {
        auto row = std::make_shared<UserPayInfo>();
        row->tid(level);
        row->userId(p.userId);
        row->payId(level);
        // Taken is tested before reached. At VIP 3 with the gift of level 1 taken, levels 1 to 4
        // show 2, 1, 1 and 0.
        row->gotState(m.vipGifts.count(level) ? 2 : p.acc->UserInfo()->vip() >= level ? 1 : 0);
        list->push_back(row);
    }
    return w.Write(ListReply(list));
}

std::string GotPayItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<UserPayInfo>(request);
    MetaState& m = MetaOf(w, p);
    // A level's gift can consist of several rows; they are collected first and then granted
    // together in one reply.
    std::vector<Ptr<GDPayItem>> gifts;
    if (w.design->PayItems())
        for (const auto& row : *w.design->PayItems())
            if (row->payId() == asked->payId()) gifts.push_back(row);
    if (gifts.empty()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    if (p.acc->UserInfo()->vip() < asked->payId()) return w.DesignFailure(ErrorPathType::eptShortVip);
    // This insert marks the gift as taken, so it comes after the other checks: a request for an
    // unknown level or one above the player's VIP must not use the gift up. A second request finds
    // the level in the set and is refused.
    if (!m.vipGifts.insert(asked->payId()).second) return w.DesignFailure(ErrorPathType::eptShortTime);
    auto lines = std::make_shared<List<Ptr<UserItem>>>();
    auto reply = ListReply(lines);
    reply->modData()->UserInfo(Delta(p.userId));
    // A gift may be a whole hero, which joins the heroes rather than the bag.
    for (const auto& g : gifts) lines->push_back(Grant(w, p, g->itemId(), g->itemCount(), *reply));
    return w.Write(reply);
}

}  // namespace

// The request and pay paths work in pairs: an order from req_ios_buy_item is confirmed by
// pay_ios_item, and one from req_ali_buy_item by pay_ali_item. Crossing them fails in
// ConfirmOrder.
void AddPayOps(OpTable& table) {
    table.Game("Pay/get_product_list", ProductList);
    table.Game("Pay/buy_product_item", BuyProduct);
    table.Game("Pay/req_ios_buy_item", ReqIosOrder);
    table.Game("Pay/req_ali_buy_item", ReqAliOrder);
    table.Game("Pay/pay_ios_item", PayIos);
    table.Game("Pay/pay_ali_item", PayAli);
    table.Game("Pay/get_pay_list", PayList);
    table.Game("Pay/got_pay_item", GotPayItem);
}

}  // namespace Zentro::Glimmark::DevServer
