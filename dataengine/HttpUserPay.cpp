/*
 * Sends the payment requests and, once the server reports success, updates the records the caller
 * passed in. A product is either bought in one step or goes through an order: a Req call fetches
 * the order, the caller has it paid, and a Pay call confirms it through Confirm. Only the one-step
 * purchase and the confirmation mark a product as paid. The reward list and the claim of a reward
 * work on their own rows, with the claim changing the row that was passed in.
 */
#include "dataengine/HttpUserPay.h"

#include "dataengine/DataEngineExtentions.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::RespBase;

namespace {

// What the views show of a product once it is paid.
void MarkPayed(const Ptr<Model::PayProduct>& product) {
    // A confirmation may come without a product, as from PayIosItemExt, and then there is nothing
    // to mark.
    if (!product) return;
    product->isPayed(true);
    product->showDesc(product->productDesc());
}

}  // namespace

void HttpUserPay::GetProductList(Done<ProductsReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<ProductsReply>(getAccountByPath("Pay/get_product_list"), ParamHelper::getBaseParam(0),
                              std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPay::BuyProductItem(const Ptr<Model::PayProduct>& product, Done<RespBase> completedEvent,
                                 Failed failedEvent) {
    // The captured pointer keeps the product alive until the reply arrives, even if the view has
    // let go of it. A refused purchase leaves it unchanged.
    auto step = [product](const Ptr<RespBase>& r) {
        if (r && r->isSuccess()) MarkPayed(product);
    };
    doAsyncWeb<RespBase>(getAccountByPath("Pay/buy_product_item"), ParamHelper::getObjectParam(product),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

// An order alone pays nothing, so no step is passed and the product stays unmarked until
// PayIosItem succeeds.
void HttpUserPay::ReqIosBuyItem(const Ptr<Model::PayProduct>& product, Done<OrderReply> completedEvent,
                                Failed failedEvent) {
    doAsyncWeb<OrderReply>(getAccountByPath("Pay/req_ios_buy_item"), ParamHelper::getObjectParam(product),
                           std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPay::ReqAliBuyItem(const Ptr<Model::PayProduct>& product, Done<OrderReply> completedEvent,
                                Failed failedEvent) {
    doAsyncWeb<OrderReply>(getAccountByPath("Pay/req_ali_buy_item"), ParamHelper::getObjectParam(product),
                           std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPay::PayAliItem(const Ptr<Model::PayProduct>& product, const Ptr<Model::UserPay>& pay,
                             Done<OrderReply> completedEvent, Failed failedEvent) {
    Confirm("Pay/pay_ali_item", product, pay, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPay::PayIosItem(const Ptr<Model::PayProduct>& product, const Ptr<Model::UserPay>& pay,
                             Done<OrderReply> completedEvent, Failed failedEvent) {
    Confirm("Pay/pay_ios_item", product, pay, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPay::PayIosItemExt(const std::string& payToken, const std::string& paySignature,
                                Done<OrderReply> completedEvent, Failed failedEvent) {
    // The order is rebuilt from the two saved values and goes to the same path as PayIosItem. With
    // a null product the confirmation changes no product record.
    auto pay = std::make_shared<Model::UserPay>();
    pay->payToken(payToken);
    pay->paySignature(paySignature);
    Confirm("Pay/pay_ios_item", nullptr, pay, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPay::Confirm(const std::string& path, const Ptr<Model::PayProduct>& product,
                          const Ptr<Model::UserPay>& pay, Done<OrderReply> completedEvent, Failed failedEvent) {
    // An empty body would leave the server nothing to confirm.
    if (!pay) return MissingArgument(failedEvent, path);
    // The product is never sent, just the order; it is captured here so that it can be marked
    // after the server has accepted the order.
    auto step = [product](const Ptr<OrderReply>& r) {
        if (r && r->isSuccess()) MarkPayed(product);
    };
    doAsyncWeb<OrderReply>(getAccountByPath(path), ParamHelper::getObjectParam(pay), std::move(completedEvent),
                           std::move(failedEvent), true, step, ConfirmTimeOut);
}

void HttpUserPay::GetPayList(Done<PayListReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<PayListReply>& r) {
        // A successful reply may still carry no list, so that is tested before the rows are
        // walked.
        if (!r || !r->isSuccess() || !r->list()) return;
        // The reward description is looked up by payId on the client and written into each row
        // that is not null.
        for (const auto& row : *r->list())
            if (row) row->vipInfo(DataEngineExtentions::GetVIPInfo(row->payId()));
    };
    doAsyncWeb<PayListReply>(getAccountByPath("Pay/get_pay_list"), ParamHelper::getBaseParam(0),
                             std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserPay::GotPayItem(const Ptr<Model::UserPayInfo>& payInfo, Done<ItemsReply> completedEvent,
                             Failed failedEvent) {
    static const std::string path = "Pay/got_pay_item";
    if (!payInfo) return MissingArgument(failedEvent, path);
    // The request gets a fresh record with nothing but the payId set, so the other fields of the
    // caller's row are not sent as if they were news.
    auto asked = std::make_shared<Model::UserPayInfo>();
    asked->payId(payInfo->payId());
    auto step = [payInfo](const Ptr<ItemsReply>& r) {
        // The caller's own row changes, so a list that holds it shows the new state without being
        // loaded again. After a refusal the old state stays.
        if (r && r->isSuccess()) payInfo->gotState(2);
    };
    doAsyncWeb<ItemsReply>(getAccountByPath(path), ParamHelper::getObjectParam(asked), std::move(completedEvent),
                           std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
