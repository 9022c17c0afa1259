#pragma once
// The shop controller: the goods of the five shops, their refresh and purchase. Prices and limits
// are the server's to check.
#include "dataengine/HttpUserBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserItem.h"
#include "model/account/UserShop.h"
#include "model/data/Enumerations.h"
#include "model/session/ShopList.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserShop : public HttpUserBase {
public:
    using ShopReply = Model::RespCommonObject<Model::Ptr<Model::ShopList>>;
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetShopList(Model::ShopType st, Done<ShopReply> completedEvent, Failed failedEvent);
    void RefreshShopList(Model::ShopType st, Done<ShopReply> completedEvent, Failed failedEvent);
    // On success the good is marked bought before the completion runs. Without a good nothing is
    // sent and the failure delegate runs.
    void BuyShopItem(const Model::Ptr<Model::UserShop>& product, Done<ItemsReply> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
