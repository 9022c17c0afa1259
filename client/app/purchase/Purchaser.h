#pragma once
// The bridge between the crystal shop and real-money payment: on standard-store channels the app
// store (an order from the game server, the store's payment, the receipt checked and credited by
// the server, then the purchase confirmed to the store), elsewhere the payment plug-in (a signed
// order, the plug-in's payment, the server told). Store purchases left pending by an earlier run
// are settled when the store starts again. One per process, on a node kept across scene loads.
//
// The store is ClientServices::Store and the plug-in ClientServices::Pay: no platform extensions,
// nothing deferred, no plug-in class handle. Where it goes beyond a plain reading of its design,
// on purpose:
// - the order's token is kept device-wide under PAY_ORDER_{store product id} before the store is
//   asked, and moved under the transaction id when the store reports, so a purchase the store
//   redelivers after a crash always finds its token;
// - a failed confirmation forgets the purchase only when the server refused it with a state and an
//   error path of its own (not 406, the client's mark for a reply it could not read); otherwise
//   the purchase stays unconfirmed with its token, and the store redelivers it at the next start;
//   a retry box keeps the purchase under way until it ends;
// - a purchase refused as busy keeps the first caller's callback; the plug-in path is busy-tested
//   too; the busy flag is set when the order is asked and cleared when the order fails;
// - a store report is this run's only when its product is the transaction's; a store failure ends
//   the transaction.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/account/UserPay.h"
#include "model/game/DailyRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Services.h"

class PopView;

class Purchaser : public Platform::Component {
    GLIM_COMPONENT(Purchaser)

public:
    // The store's reasons for a failed start or a failed purchase.
    enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
    enum class PurchaseFailureReason {
        PurchasingUnavailable = 0,
        ExistingPurchasePending = 1,
        ProductUnavailable = 2,
        SignatureInvalid = 3,
        UserCancelled = 4,
        PaymentDeclined = 5,
        DuplicateTransaction = 6,
        Unknown = 7,
    };
    // The analytics service's payment sources.
    static constexpr int32_t AppStoreSource = 1;
    static constexpr int32_t AliPaySource = 2;
    static constexpr const char* AliPaid = "9000";
    static constexpr const char* OrderKeyPrefix = "PAY_ORDER_";

    struct PayTransaction {
        Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PayProduct> GameProduct;
        // The store's product (the store path only).
        std::optional<Platform::StoreProduct> Product;
        Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserPay> Session;
        Platform::Ref<PopView> ConnectingView;
    };

    static Purchaser* Current();

    // Starts the store once: every design-table product with a store id joins its catalogue.
    void Initialize();
    // `callBack` runs once after the server confirmed the payment.
    void PurchaseProduct(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PayProduct>& product,
                         std::function<void()> callBack);
    // The store's product of that pay product (exact id), or none (also before the store started).
    std::optional<Platform::StoreProduct> GetStoreProduct(
        const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PayProduct>& product) const;
    std::optional<Platform::StoreProduct> GetStoreProduct(const std::string& storeProductId) const;

    // --- the store's listener
    void OnInitialized(Platform::AppStore& controller);
    void OnInitializeFailed(InitializationFailureReason reason);
    void ProcessPurchase(const Platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::optional<Platform::StoreProduct>& product, PurchaseFailureReason reason);
    // The plug-in's report of a payment.
    void AliPurchased(const std::string& status);

    // The store's failure text as a reason.
    static PurchaseFailureReason ReasonOf(const std::string& error);

    bool purchaseInProgress() const { return m_PurchaseInProgress; }
    const std::shared_ptr<PayTransaction>& payTransaction() const { return payTransaction_; }

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void OfficialIAP(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PayProduct>& product);
    void AliPay(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PayProduct>& product);
    // A purchase of this run: its receipt to the server.
    void SettleCurrent(const Platform::StorePurchase& purchase);
    // A purchase left by an earlier run, with the token found for it.
    void SettleEarlier(const Platform::StorePurchase& purchase, const std::string& token);
    // The run ends without success: no callback.
    void EndUnsuccessfully();
    void Forget(const Platform::StorePurchase& purchase);
    void CloseConnecting();
    void Message(const std::string& text) const;

    // Set once the store is ready.
    Platform::AppStore* m_Controller = nullptr;
    // The store being started: it redelivers earlier purchases before it reports ready.
    Platform::AppStore* store_ = nullptr;
    std::vector<Platform::StoreProduct> m_products;
    bool m_PurchaseInProgress = false;
    std::shared_ptr<PayTransaction> payTransaction_;
    std::function<void()> callBack;
    bool starting_ = false;
    bool isCurrent_ = false;
};
