/*
 * Lists, refreshes and sells shop goods by posting a small request, made of a shop type and an
 * item id, to the game server. Replies come back through the caller's completion or failure
 * delegate. A purchase adds a step that marks the good and passes the received items to the
 * account check.
 */
#include "dataengine/HttpUserShop.h"

#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"
#include "model/data/ReqShopItem.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;

namespace {

Ptr<Model::ReqShopItem> ShopRequest(Model::ShopType st, int32_t itemId) {
    auto req = std::make_shared<Model::ReqShopItem>();
    req->shopType(static_cast<int32_t>(st));
    req->itemId(itemId);
    return req;
}

}  // namespace

void HttpUserShop::GetShopList(Model::ShopType st, Done<ShopReply> completedEvent, Failed failedEvent) {
    // Item id 0 stands for no particular good, since the request is for the whole shop.
    doAsyncWeb<ShopReply>(getAccountByPath("Shop/get_shop_list"), ParamHelper::getObjectParam(ShopRequest(st, 0)),
                          std::move(completedEvent), std::move(failedEvent));
}

void HttpUserShop::RefreshShopList(Model::ShopType st, Done<ShopReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<ShopReply>(getAccountByPath("Shop/refresh_shop_list"), ParamHelper::getObjectParam(ShopRequest(st, 0)),
                          std::move(completedEvent), std::move(failedEvent));
}

void HttpUserShop::BuyShopItem(const Ptr<Model::UserShop>& product, Done<ItemsReply> completedEvent,
                               Failed failedEvent) {
    static const std::string path = "Shop/buy_shop_item";
    if (!product) return MissingArgument(failedEvent, path);
    auto req = ShopRequest(static_cast<Model::ShopType>(product->shopType()), product->itemId());
    // Holds the good by shared pointer, so it is still there when the reply arrives.
    auto step = [product](const Ptr<ItemsReply>& r) {
        // A refused purchase leaves the good unmarked.
        if (!r || !r->isSuccess()) return;
        product->isBuy(1);
        checkUserItems(r.get(), r->list().get());
    };
    doAsyncWeb<ItemsReply>(getAccountByPath(path), ParamHelper::getObjectParam(req), std::move(completedEvent),
                           std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
