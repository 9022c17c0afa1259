/*
 * Takes a real-money purchase from the shop's request to the server's credit, through the app
 * store or the payment plug-in. PurchaseProduct picks the path, the server's order reply fills
 * payTransaction_, the store or plug-in reports back, and a successful server answer to that
 * report runs the callback. The busy flag, the transaction and the callback are shared by both
 * paths, and a new purchase is refused while the flag is up. Order tokens stored on the device let
 * ProcessPurchase settle what an earlier run left open. Initialize must have succeeded before the
 * store path accepts a purchase.
 */
#include "client/app/purchase/Purchaser.h"

#include "client/app/push/ProcessInstance.h"
#include "client/app/startup/RetryOutcome.h"
#include "client/ui/bridge/ClientServices.h"
#include "client/ui/core/ChannelHelper.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpUserPay.h"
#include "dataengine/LogHelper.h"
#include "model/core/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/DeviceInfo.h"

namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;
using Model::Ptr;
using OrderReply = DataEngine::HttpUserPay::OrderReply;

namespace {

ProcessInstance& Live() {
    static ProcessInstance live;
    return live;
}

DataEngine::DataManage& Data() { return DataEngine::DataManage::Current(); }

// Pending tokens are device-wide: a restart may come with another login.
std::string Token(const std::string& key) { return key.empty() ? "" : Data().GetCusomValue<std::string>(key, true); }
void KeepToken(const std::string& key, const std::string& token) {
    Data().SetCustomValue(key, Model::JsonData(token), true);
}
// Looks for a stored token first, so a second drop of the same key, as in SettleCurrent followed
// by Forget, writes nothing.
void DropToken(const std::string& key) {
    if (!Token(key).empty()) Data().SetCustomValue(key, {}, true);
}

std::string OrderKey(const std::string& storeProductId) { return Purchaser::OrderKeyPrefix + storeProductId; }

// A refusal the server answered itself: its own state (not 406, the client's mark for a reply it
// could not read) with an error path. Only such a refusal forgets a paid store purchase.
bool RefusedByServer(const Ptr<Model::RespBase>& reply) {
    // A null reply is no refusal, and neither is state 406 even when it carries an error path;
    // both leave the purchase to be settled later.
    return reply && !reply->isSuccess() && reply->state() != static_cast<int32_t>(Model::ErrorPathType::eptDataError) &&
           reply->errorPath();
}

void Pay(double cash, const std::string& item, int32_t source) {
    // The money paid; no virtual coins go with it.
    if (Platform::Analytics* analytics = ClientServices::Instance().Analytics) analytics->Pay(cash, item, 0, 0, source);
}

}  // namespace

// Null until an instance has claimed the slot and again after it is released, so callers have to
// test it unless they know one is alive.
Purchaser* Purchaser::Current() { return static_cast<Purchaser*>(Live().Get()); }

// The result of the claim is remembered because OnDestroyed may release the slot only for the
// instance that holds it.
void Purchaser::OnCreate() { isCurrent_ = Live().Claim(*this); }

void Purchaser::OnDestroyed() {
    if (isCurrent_) Live().Release(*this);
}

void Purchaser::Message(const std::string& text) const {
    // Without a view root the text is dropped.
    if (ViewSystem* root = ViewSystem::Current()) root->ShowMessageBox(text, MessageBoxStyle::OK, nullptr, nullptr);
}

void Purchaser::CloseConnecting() {
    if (!payTransaction_) return;
    // The view may have gone by itself or be closing already; neither gets a second Close.
    if (PopView* view = payTransaction_->ConnectingView.Get(); view && !view->IsClosing()) view->Close();
}

// ---------------------------------------------------------------- start

void Purchaser::Initialize() {
    Platform::AppStore* store = ClientServices::Instance().Store;
    // A repeated call does nothing while a start is running or once products are held. A failed
    // start clears starting_ and leaves m_products empty, so Initialize can then be called again.
    if (!store || !m_products.empty() || starting_) return;
    starting_ = true;
    // Set before the store starts, because Forget and ProcessPurchase confirm redelivered
    // purchases through it while m_Controller is still null.
    store_ = store;
    Model::GameData* game = Data().GameInfo();
    if (game && game->Daily())
        for (const auto& [id, product] : game->Daily()->PayProducts) {
            // Skips products without a store id and ids already in the catalogue, so a start after
            // a failed one adds no duplicates.
            if (!product || product->payIdentify().empty() || store->GetProduct(product->payIdentify())) continue;
            store->catalogue.push_back({product->payIdentify(), product->productName(),
                                        Model::Format("{0}", product->crash())});
        }
    // The callbacks hold a Ref and resolve it on arrival, since the store can report after this
    // component is gone; a null result ends them.
    const Platform::Ref<Purchaser> self(*this);
    store->Initialize(
        [self](const Platform::StorePurchase& purchase) {
            Purchaser* p = self.Get();
            if (!p) return;
            if (purchase.ok)
                p->ProcessPurchase(purchase);
            else
                p->OnPurchaseFailed(p->GetStoreProduct(purchase.productId), ReasonOf(purchase.error));
        },
        [self, store](bool ready) {
            Purchaser* p = self.Get();
            if (!p) return;
            p->starting_ = false;
            if (ready)
                p->OnInitialized(*store);
            else
                p->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        });
}

void Purchaser::OnInitialized(Platform::AppStore& controller) {
    m_Controller = &controller;
    // A copy, so later changes to the store's catalogue don't reach it; GetStoreProduct therefore
    // asks the controller as well.
    m_products = controller.catalogue;
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
    Platform::EngineLog::Log("Billing failed to initialize!");
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: Platform::EngineLog::Log("Billing disabled!"); break;
        case InitializationFailureReason::NoProductsAvailable:
            Platform::EngineLog::Log("No products available for purchase!");
            break;
        case InitializationFailureReason::AppNotKnown:
            Platform::EngineLog::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

Purchaser::PurchaseFailureReason Purchaser::ReasonOf(const std::string& error) {
    static const std::pair<const char*, PurchaseFailureReason> names[] = {
        {"PurchasingUnavailable", PurchaseFailureReason::PurchasingUnavailable},
        {"ExistingPurchasePending", PurchaseFailureReason::ExistingPurchasePending},
        {"ProductUnavailable", PurchaseFailureReason::ProductUnavailable},
        {"unknown product", PurchaseFailureReason::ProductUnavailable},
        {"SignatureInvalid", PurchaseFailureReason::SignatureInvalid},
        {"UserCancelled", PurchaseFailureReason::UserCancelled},
        {"PaymentDeclined", PurchaseFailureReason::PaymentDeclined},
        {"DuplicateTransaction", PurchaseFailureReason::DuplicateTransaction},
    };
    // The whole text must match, case included. "UserCancelled" gives UserCancelled, while
    // "usercancelled" or an empty text falls through to Unknown.
    for (const auto& [name, reason] : names)
        if (error == name) return reason;
    return PurchaseFailureReason::Unknown;
}

std::optional<Platform::StoreProduct> Purchaser::GetStoreProduct(const Ptr<Model::PayProduct>& product) const {
    if (!product) return std::nullopt;
    return GetStoreProduct(product->payIdentify());
}

std::optional<Platform::StoreProduct> Purchaser::GetStoreProduct(const std::string& storeProductId) const {
    // A product the store stopped listing since its start is not for sale either.
    if (m_Controller && !m_Controller->GetProduct(storeProductId)) return std::nullopt;
    // Empty until OnInitialized has run, so before the store is ready the answer is none for every
    // id.
    for (const Platform::StoreProduct& p : m_products)
        if (p.id == storeProductId) return p;
    return std::nullopt;
}

// ---------------------------------------------------------------- purchase

void Purchaser::PurchaseProduct(const Ptr<Model::PayProduct>& product, std::function<void()> done) {
    const ViewSystem* root = ViewSystem::Current();
    // Nothing is shown and the callback is not run in this case.
    if (!product || !root) return;
    if (ChannelHelper::IsStandardStore(root->Channel)) {
        // The tests run from store ready, through not busy, to product listed; the first that
        // fails shows its message and no order is requested.
        if (!m_Controller) return Message(Language::Get("Purchase.GenericFailMessage", "对不起，支付失败，请重试"));
        if (m_PurchaseInProgress)
            return Message(Language::Get("Purchase.PurchaseInProcess", "请稍等，之前的支付仍未完成"));
        if (!GetStoreProduct(product))
            return Message(Language::Get("Purchase.GenericFailMessage", "对不起，支付失败，请重试"));
        // Replaced only after all the tests have passed, as the slot may still hold the callback
        // of a purchase under way.
        callBack = std::move(done);
        OfficialIAP(product);
    } else if (!Platform::DeviceInfo::Instance().isEditor) {
        if (m_PurchaseInProgress)
            return Message(Language::Get("Purchase.PurchaseInProcess", "请稍等，之前的支付仍未完成"));
        callBack = std::move(done);
        AliPay(product);
    }
}

void Purchaser::OfficialIAP(const Ptr<Model::PayProduct>& product) {
    // PurchaseProduct has just found the product listed, so this holds a value; the reply handler
    // dereferences it without another test. A new caller must make the same check first.
    const std::optional<Platform::StoreProduct> storeProduct = GetStoreProduct(product);
    // Raised before the request goes out, so a second tap is refused while the order is still
    // being answered.
    m_PurchaseInProgress = true;
    const Platform::Ref<Purchaser> self(*this);
    DataEngine::HttpUserPay().ReqIosBuyItem(
        product,
        [self, product, storeProduct](const Ptr<OrderReply>& reply) {
            Purchaser* p = self.Get();
            if (!p) return;
            // Without an order or a ready store there is nothing to pay: the flag is lowered and
            // no token or transaction is made.
            if (!reply || !reply->obj() || !p->m_Controller) {
                p->m_PurchaseInProgress = false;
                return;
            }
            auto transaction = std::make_shared<PayTransaction>();
            transaction->GameProduct = product;
            transaction->Product = storeProduct;
            transaction->Session = reply->obj();
            // Kept before the store is asked: a crash after the store took the money still finds it.
            KeepToken(OrderKey(storeProduct->id), transaction->Session->payToken());
            if (ViewSystem* root = ViewSystem::Current())
                transaction->ConnectingView =
                    root->ShowConnectingView(Language::Get("Purchase.Connecting", "正在支付，请稍候"));
            // Must be in place before Purchase is called, because ProcessPurchase recognises the
            // store's report by this transaction's product id.
            p->payTransaction_ = transaction;
            p->m_Controller->Purchase(storeProduct->id);
        },
        [self](const Ptr<Model::RespBase>& reply) {
            // The flag is lowered in the callback handed to Watch and not at once, so the purchase
            // stays busy while a retry is still open.
            RetryOutcome::Watch(reply, [self] {
                if (Purchaser* p = self.Get()) p->m_PurchaseInProgress = false;
            });
        });
}

void Purchaser::ProcessPurchase(const Platform::StorePurchase& purchase) {
    // Without a matching transaction the report is handled as a leftover. With crystal.60 under
    // way, a report for another product goes on to the token search below.
    if (payTransaction_ && payTransaction_->Product && payTransaction_->Product->id == purchase.productId &&
        payTransaction_->Session) {
        SettleCurrent(purchase);
        return;
    }
    // The transaction's own key comes first and the product's key second: a purchase T1-7 of
    // crystal.60 is looked up under T1-7, then under PAY_ORDER_crystal.60.
    std::string token = Token(purchase.transactionId);
    if (token.empty()) {
        token = Token(OrderKey(purchase.productId));
        // The product's key is overwritten by the next order of the same product, so the token is
        // copied to the key that belongs to this purchase alone.
        if (!token.empty()) KeepToken(purchase.transactionId, token);
    }
    if (token.empty()) {
        Platform::EngineLog::Warning("Purchase " + purchase.transactionId + " of " + purchase.productId +
                                     " has no order token: confirmed to the store without the server");
        // The server call needs a token, so this purchase can't be settled there; left
        // unconfirmed, the store would deliver it again at each start.
        if (store_) store_->Confirm(purchase.transactionId);
        return;
    }
    SettleEarlier(purchase, token);
}

void Purchaser::Forget(const Platform::StorePurchase& purchase) {
    // Confirmed before its tokens go, so a stop between the steps can't leave an unconfirmed
    // purchase without a token.
    if (store_) store_->Confirm(purchase.transactionId);
    DropToken(purchase.transactionId);
    DropToken(OrderKey(purchase.productId));
}

void Purchaser::EndUnsuccessfully() {
    // Lowering the flag lets the next purchase in, and dropping the transaction keeps a later
    // report for the same product from being taken as this one's.
    m_PurchaseInProgress = false;
    payTransaction_.reset();
}

void Purchaser::SettleCurrent(const Platform::StorePurchase& purchase) {
    // The handlers keep this pointer, so the product and session outlive a reset of
    // payTransaction_ and can be compared with whatever is there later.
    const std::shared_ptr<PayTransaction> transaction = payTransaction_;
    // Written under the new key before the old one is dropped, so at each moment at least one key
    // leads to the token.
    KeepToken(purchase.transactionId, transaction->Session->payToken());
    DropToken(OrderKey(purchase.productId));
    CloseConnecting();
    // The session carries the store's receipt to the server in its signature field; on the plug-in
    // path the same field holds the signed order.
    transaction->Session->paySignature(purchase.receipt);
    const Platform::Ref<Purchaser> self(*this);
    DataEngine::HttpUserPay().PayIosItem(
        transaction->GameProduct, transaction->Session,
        [self, purchase, transaction](const Ptr<OrderReply>&) {
            Purchaser* p = self.Get();
            if (!p) return;
            p->Forget(purchase);
            Pay(transaction->GameProduct->crash(), purchase.productId, AppStoreSource);
            p->m_PurchaseInProgress = false;
            if (p->payTransaction_ == transaction) p->payTransaction_.reset();
            // Flag and transaction are cleared and the callback is moved out before it runs, so it
            // can start another purchase without its new state being wiped. The explicit nullptr
            // is needed because a moved-from std::function has no defined content.
            std::function<void()> done = std::move(p->callBack);
            p->callBack = nullptr;
            if (done) done();
        },
        [self, purchase](const Ptr<Model::RespBase>& reply) {
            RetryOutcome::Watch(reply, [self, purchase, reply] {
                Purchaser* p = self.Get();
                if (!p) return;
                // A retry box that went without a retry keeps the purchase for the next start.
                if (RefusedByServer(reply) && !reply->IsCanRetry()) p->Forget(purchase);
                p->EndUnsuccessfully();
            });
        });
}

// Works from the stored token and receipt alone. The busy flag, payTransaction_ and callBack
// belong to a purchase of this run and are left untouched; the player gets a message instead of a
// callback.
void Purchaser::SettleEarlier(const Platform::StorePurchase& purchase, const std::string& token) {
    const Platform::Ref<Purchaser> self(*this);
    DataEngine::HttpUserPay().PayIosItemExt(
        token, purchase.receipt,
        [self, purchase](const Ptr<OrderReply>&) {
            Purchaser* p = self.Get();
            if (!p) return;
            p->Message(Language::Get("Purchase.Success.Restore", "您的上一笔支付操作已经成功完成！感谢购买！"));
            p->Forget(purchase);
        },
        [self, purchase](const Ptr<Model::RespBase>& reply) {
            // A failure that can be retried keeps both the token and the unconfirmed purchase.
            if (reply && reply->IsCanRetry()) return;
            if (Purchaser* p = self.Get(); p && RefusedByServer(reply)) p->Forget(purchase);
        });
}

// An absent product means the failure can't be matched to an id and is taken as the current
// transaction's. A failure naming another product leaves the stored token alone.
void Purchaser::OnPurchaseFailed(const std::optional<Platform::StoreProduct>& product, PurchaseFailureReason reason) {
    m_PurchaseInProgress = false;
    CloseConnecting();
    // The store took no money: the order's token has nothing to settle.
    if (payTransaction_ && payTransaction_->Product && (!product || product->id == payTransaction_->Product->id))
        DropToken(OrderKey(payTransaction_->Product->id));
    // Reset only now, since closing the view and finding the token's key both read the
    // transaction.
    payTransaction_.reset();
    std::string text = Language::Get("Purchase.Fail.Generic", "对不起，支付失败");
    if (reason == PurchaseFailureReason::PurchasingUnavailable)
        text += "。" + Language::Get("Purchase.Fail.IAPDisabled", "您禁用了内购功能，请在设置中打开，然后注销重试");
    Message(text);
}

// ---------------------------------------------------------------- the payment plug-in

void Purchaser::AliPay(const Ptr<Model::PayProduct>& product) {
    // No token is kept on this path: it has no store that delivers an unconfirmed payment again.
    m_PurchaseInProgress = true;
    const Platform::Ref<Purchaser> self(*this);
    DataEngine::HttpUserPay().ReqAliBuyItem(
        product,
        [self, product](const Ptr<OrderReply>& reply) {
            Purchaser* p = self.Get();
            if (!p) return;
            Platform::PayService* pay = ClientServices::Instance().Pay;
            if (!reply || !reply->obj() || !pay) {
                p->m_PurchaseInProgress = false;
                return;
            }
            auto transaction = std::make_shared<PayTransaction>();
            transaction->GameProduct = product;
            transaction->Session = reply->obj();
            if (ViewSystem* root = ViewSystem::Current())
                transaction->ConnectingView =
                    root->ShowConnectingView(Language::Get("Purchase.Connecting", "正在支付，请稍候"));
            // Set before the plug-in is called, because AliPurchased ignores a status that arrives
            // without a transaction.
            p->payTransaction_ = transaction;
            pay->Pay(transaction->Session->paySignature(), [self](const std::string& status) {
                if (Purchaser* q = self.Get()) q->AliPurchased(status);
            });
        },
        [self](const Ptr<Model::RespBase>& reply) {
            RetryOutcome::Watch(reply, [self] {
                if (Purchaser* p = self.Get()) p->m_PurchaseInProgress = false;
            });
        });
}

void Purchaser::AliPurchased(const std::string& status) {
    // Drops a report that has no payment to belong to, such as a second one after a failure.
    if (!payTransaction_) return;
    m_PurchaseInProgress = false;
    DataEngine::Log::LogHelper::Debug("Alipay result: {0}", status);
    CloseConnecting();
    const std::shared_ptr<PayTransaction> transaction = payTransaction_;
    // Only the exact text "9000" counts as paid; an empty status or "6001" ends here and the
    // server is not told.
    if (status != AliPaid) {
        payTransaction_.reset();
        // Released unrun, so what the callback captured doesn't live on after the failed payment.
        callBack = nullptr;
        Message(Language::Get("Purchase.GenericFailMessage", "对不起，支付失败，请重试"));
        return;
    }
    const Platform::Ref<Purchaser> self(*this);
    DataEngine::HttpUserPay().PayAliItem(
        transaction->GameProduct, transaction->Session,
        [self, transaction](const Ptr<OrderReply>&) {
            Purchaser* p = self.Get();
            if (!p) return;
            Pay(transaction->GameProduct->crash(), transaction->GameProduct->payIdentify(), AliPaySource);
            // Compared first, because the flag is already down here and a newer purchase may have
            // put its own transaction in place.
            if (p->payTransaction_ == transaction) p->payTransaction_.reset();
            std::function<void()> done = std::move(p->callBack);
            p->callBack = nullptr;
            if (done) done();
        },
        nullptr);
}
