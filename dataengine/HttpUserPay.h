#pragma once
// The payment controller: the paid products, a direct purchase, the orders of the app store and of
// the payment plug-in with their confirmation, and the VIP rewards.
#include <string>

#include "dataengine/HttpBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserItem.h"
#include "model/account/UserPay.h"
#include "model/account/UserPayInfo.h"
#include "model/game/DailyRecords.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserPay : public HttpBase {
public:
    using ProductsReply = Model::RespCommonList<Model::Ptr<Model::PayProduct>>;
    using OrderReply = Model::RespCommonObject<Model::Ptr<Model::UserPay>>;
    using PayListReply = Model::RespCommonList<Model::Ptr<Model::UserPayInfo>>;
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    // A confirmation waits for the payment to be verified, which may take long.
    static constexpr int32_t ConfirmTimeOut = 120000;

    void GetProductList(Done<ProductsReply> completedEvent, Failed failedEvent);
    // The purchase in one step, where no store or plug-in pays.
    void BuyProductItem(const Model::Ptr<Model::PayProduct>& product, Done<Model::RespBase> completedEvent,
                        Failed failedEvent);
    // An order to pay in the app store or in the payment plug-in.
    void ReqIosBuyItem(const Model::Ptr<Model::PayProduct>& product, Done<OrderReply> completedEvent,
                       Failed failedEvent);
    void ReqAliBuyItem(const Model::Ptr<Model::PayProduct>& product, Done<OrderReply> completedEvent,
                       Failed failedEvent);
    // The confirmation of a paid order; the store's receipt travels in the order's paySignature.
    // Without an order nothing is sent and the failure delegate runs.
    void PayAliItem(const Model::Ptr<Model::PayProduct>& product, const Model::Ptr<Model::UserPay>& pay,
                    Done<OrderReply> completedEvent, Failed failedEvent);
    void PayIosItem(const Model::Ptr<Model::PayProduct>& product, const Model::Ptr<Model::UserPay>& pay,
                    Done<OrderReply> completedEvent, Failed failedEvent);
    // A store purchase recovered without its product: the saved order token and the receipt.
    void PayIosItemExt(const std::string& payToken, const std::string& paySignature, Done<OrderReply> completedEvent,
                       Failed failedEvent);
    void GetPayList(Done<PayListReply> completedEvent, Failed failedEvent);
    void GotPayItem(const Model::Ptr<Model::UserPayInfo>& payInfo, Done<ItemsReply> completedEvent, Failed failedEvent);

private:
    void Confirm(const std::string& path, const Model::Ptr<Model::PayProduct>& product,
                 const Model::Ptr<Model::UserPay>& pay, Done<OrderReply> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
