#pragma once
// The platform services the client calls (push, share, pay, app store, analytics, open URL), as
// interfaces with local stand-ins. Every call is logged; callbacks arrive on the main thread in
// the next frame (through a pump component on a kept node); tests set the outcomes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace Platform {

struct ServiceCall {
    int64_t frame = 0;
    std::string service, call, detail;
};

class ServiceLog {
public:
    static void Record(const std::string& service, const std::string& call, const std::string& detail);
    static const std::vector<ServiceCall>& Calls();
    static void Clear();
};

// Runs callbacks in the frame after the one that queued them.
class ServicePump {
public:
    static void Install(Engine& engine);
    static void Post(std::function<void()> callback);
};

class PushService {
public:
    std::string nextToken = "local-push-token";
    // The token arrives on the next frame.
    void Register(std::function<void(const std::string&)> onToken);
    void ScheduleLocalNotification(const std::string& id, const std::string& text, int64_t atMs);
    void CancelAllLocalNotifications();
    std::vector<std::pair<std::string, int64_t>> scheduled;
};

class ShareService {
public:
    std::string nextCode = "200";
    void Share(const std::string& image, const std::string& title, const std::string& url,
               std::function<void(const std::string& code)> done);
};

class PayService {
public:
    std::string nextStatus = "9000";
    void Pay(const std::string& signedOrder, std::function<void(const std::string& status)> done);
};

struct StoreProduct {
    std::string id, title, price;
};
struct StorePurchase {
    bool ok = false;
    std::string productId, transactionId, receipt, error;
};

class AppStore {
public:
    // Unconfirmed purchases live in this file between runs.
    explicit AppStore(std::string pendingFile);
    // Its queued deliveries hold a handle to it, not a copy.
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;
    std::vector<StoreProduct> catalogue;
    std::string failNextPurchase;  // error text; empty: the purchase succeeds

    // Redelivers the purchases still unconfirmed from earlier runs, then reports readiness.
    void Initialize(std::function<void(const StorePurchase&)> onPurchase, std::function<void(bool)> onReady);
    const StoreProduct* GetProduct(const std::string& id) const;
    void Purchase(const std::string& productId);
    // The game server credited it: the store forgets it.
    void Confirm(const std::string& transactionId);
    const std::vector<StorePurchase>& Pending() const { return pending_; }

private:
    void Save() const;
    std::string file_;
    std::vector<StorePurchase> pending_;
    std::function<void(const StorePurchase&)> onPurchase_;
    int next_ = 1;
    // Queued deliveries check it: a store gone before the next frame delivers nothing (its
    // unconfirmed purchases are in the file for the next run).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class Analytics {
public:
    // Events go as JSON lines to this file (and the log).
    explicit Analytics(std::string file) : file_(std::move(file)) {}
    void Start(const std::string& appKey, const std::string& channel);
    void Event(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields = {});
    void Pay(double cash, const std::string& item, int amount, double price, int source);
    bool started() const { return started_; }

private:
    std::string file_;
    bool started_ = false;
};

class UrlOpener {
public:
    // The app store's scheme, a setting.
    std::string storeScheme = "itms-apps";
    // http, https and the store's scheme only; every other address is refused and logged.
    bool Open(const std::string& url);
    std::vector<std::string> opened;
};

}  // namespace Platform
