#include "platform/services/Services.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Component.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Node.h"

namespace Platform {
namespace {

// A function-local static is built on first use, so a call recorded during another file's static
// initialisation still finds a list.
std::vector<ServiceCall>& CallList() {
    static std::vector<ServiceCall> calls;
    return calls;
}

struct Queued {
    int64_t frame;
    std::function<void()> callback;
};
std::vector<Queued>& Queue() {
    static std::vector<Queued> q;
    return q;
}

// Without an engine the frame is 0, so a callback posted then is due as soon as a pump sees a
// frame number above 0.
int64_t Frame() {
    Engine* e = Engine::Current();
    return e ? e->Time().frameCount : 0;
}

class ServicePumpComponent : public Component {
    GLIM_COMPONENT(ServicePumpComponent)

protected:
    void OnFrame() override {
        const int64_t now = GetEngine().Time().frameCount;
        // Due entries are moved out before the first one runs: a callback may post again, which
        // would grow the queue and invalidate the iterator.
        std::vector<Queued> due;
        auto& q = Queue();
        for (auto it = q.begin(); it != q.end();) {
            // Strictly earlier: a callback posted in frame 10 waits while now is 10 and runs in
            // frame 11, also when it was posted by another callback during the pump.
            if (it->frame < now) {
                due.push_back(std::move(*it));
                it = q.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& d : due) Engine::Call(d.callback);
    }
};

std::string Json(const std::string& s) {
    std::string o = "\"";
    // Unsigned matters: where char is signed, UTF-8 bytes would be negative and fall into the
    // control character branch.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            o += '\\';
            o += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            o += buf;
        } else {
            o += static_cast<char>(c);
        }
    }
    return o + "\"";
}

}  // namespace

void ServiceLog::Record(const std::string& service, const std::string& call, const std::string& detail) {
    CallList().push_back({Frame(), service, call, detail});
    EngineLog::Log("[" + service + "] " + call + (detail.empty() ? "" : " " + detail));
}
const std::vector<ServiceCall>& ServiceLog::Calls() { return CallList(); }
void ServiceLog::Clear() { CallList().clear(); }

// Needed before any Post, since it empties the queue: callbacks left by an earlier engine, stamped
// with that engine's frames, must not run in this one.
void ServicePump::Install(Engine& engine) {
    Node& node = engine.CreateNode("PlatformServices");
    node.AddComponent<ServicePumpComponent>();
    engine.KeepAcrossLoads(node);
    Queue().clear();
}

void ServicePump::Post(std::function<void()> callback) { Queue().push_back({Frame(), std::move(callback)}); }

void PushService::Register(std::function<void(const std::string&)> onToken) {
    ServiceLog::Record("push", "register", "");
    // The token is copied now, so changing nextToken after this call affects only later
    // registrations; nextCode and nextStatus work the same way.
    ServicePump::Post([onToken, token = nextToken] {
        if (onToken) onToken(token);
    });
}

void PushService::ScheduleLocalNotification(const std::string& id, const std::string& text, int64_t atMs) {
    ServiceLog::Record("push", "schedule", id + " " + std::to_string(atMs) + " " + text);
    // Nothing is fired at atMs; the entry is only kept for inspection, and a repeated id adds a
    // second one.
    scheduled.emplace_back(id, atMs);
}

void PushService::CancelAllLocalNotifications() {
    ServiceLog::Record("push", "cancelAll", "");
    scheduled.clear();
}

void ShareService::Share(const std::string& image, const std::string& title, const std::string& url,
                         std::function<void(const std::string&)> done) {
    ServiceLog::Record("share", "share", image + " " + title + " " + url);
    ServicePump::Post([done, code = nextCode] {
        if (done) done(code);
    });
}

void PayService::Pay(const std::string& signedOrder, std::function<void(const std::string&)> done) {
    // The order is signed by the server; only its length is logged.
    ServiceLog::Record("pay", "pay", "order of " + std::to_string(signedOrder.size()) + " bytes");
    ServicePump::Post([done, status = nextStatus] {
        if (done) done(status);
    });
}

// Loads one purchase per line as product, transaction and receipt, split by tabs. A file that does
// not exist gives no purchases. The receipt runs to the end of the line and may hold tabs, the two
// ids may not; a line with fewer fields is skipped.
AppStore::AppStore(std::string pendingFile) : file_(std::move(pendingFile)) {
    std::ifstream in(file_);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        StorePurchase p;
        p.ok = true;
        if (std::getline(f, p.productId, '\t') && std::getline(f, p.transactionId, '\t') && std::getline(f, p.receipt))
            pending_.push_back(p);
    }
    // Numbers go on after the highest one kept: counting from the number of kept purchases would
    // hand out an id again once an earlier one was confirmed, and confirming one would drop both.
    for (const StorePurchase& p : pending_) {
        // The counter stands after the last dash: "T1700-3" makes next_ at least 4. An id without
        // a dash has no number to take over.
        const size_t dash = p.transactionId.rfind('-');
        if (dash == std::string::npos) continue;
        next_ = std::max(next_, std::atoi(p.transactionId.c_str() + dash + 1) + 1);
    }
}

void AppStore::Save() const {
    // Written aside and moved over the old file, so a failed write never leaves fewer purchases
    // kept than before; its folder may not exist yet on a first run.
    std::error_code ec;
    // An error from creating the folder is not checked here: the open below then fails and ends in
    // the error log.
    const std::filesystem::path path(file_);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::string tmp = file_ + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (const StorePurchase& p : pending_)
            out << p.productId << '\t' << p.transactionId << '\t' << p.receipt << '\n';
        // Write errors can stay hidden in the buffer until a flush, so the stream is tested only
        // after it; the rename must not put a cut-off file in place of a good one.
        out.flush();
        if (out) {
            out.close();
            std::filesystem::rename(tmp, path, ec);
            if (!ec) return;
        }
    }
    // Reached only on failure, with the stream closed by the end of its scope. The purchases stay
    // in memory, and the next Save tries again with all of them.
    std::filesystem::remove(tmp, ec);
    EngineLog::Error("The store's unconfirmed purchases could not be kept in '" + file_ + "'");
}

void AppStore::Initialize(std::function<void(const StorePurchase&)> onPurchase, std::function<void(bool)> onReady) {
    ServiceLog::Record("store", "initialize", std::to_string(catalogue.size()) + " products");
    onPurchase_ = std::move(onPurchase);
    // A snapshot, for two reasons: the handler may call Confirm, which erases from pending_ during
    // the loop, and a purchase made before the next frame has its own delivery queued and would
    // otherwise arrive twice.
    std::vector<StorePurchase> redeliver = pending_;
    ServicePump::Post([this, alive = std::weak_ptr<bool>(alive_), redeliver, onReady] {
        // The weak handle expires with the store, so this check must come before any use of the
        // captured this.
        if (alive.expired()) return;
        for (const StorePurchase& p : redeliver)
            if (onPurchase_) onPurchase_(p);
        if (onReady) onReady(true);
    });
}

// The pointer goes into catalogue and is valid only until that vector changes; null means an
// unknown id.
const StoreProduct* AppStore::GetProduct(const std::string& id) const {
    for (const StoreProduct& p : catalogue)
        if (p.id == id) return &p;
    return nullptr;
}

void AppStore::Purchase(const std::string& productId) {
    ServiceLog::Record("store", "purchase", productId);
    StorePurchase p;
    p.productId = productId;
    // Checked first, so buying an unknown product does not use up failNextPurchase. Failures get
    // no transaction id and are never kept as pending.
    if (!GetProduct(productId)) {
        p.error = "unknown product";
    } else if (!failNextPurchase.empty()) {
        p.error = failNextPurchase;
        failNextPurchase.clear();
    } else {
        p.ok = true;
        // Wall time plus a counter: at 1700 ms with next_ at 4 the id is "T1700-4". The counter
        // tells apart two purchases in the same millisecond.
        p.transactionId =
            "T" + std::to_string(Engine::Current() ? Engine::Current()->WallMs() : 0) + "-" + std::to_string(next_++);
        p.receipt = "receipt:" + productId + ":" + p.transactionId;
        // Kept and saved before the delivery is queued, so a run that ends before the next frame
        // delivers the purchase again next time.
        pending_.push_back(p);
        Save();
    }
    ServicePump::Post([this, alive = std::weak_ptr<bool>(alive_), p] {
        if (!alive.expired() && onPurchase_) onPurchase_(p);
    });
}

void AppStore::Confirm(const std::string& transactionId) {
    ServiceLog::Record("store", "confirm", transactionId);
    std::erase_if(pending_, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    Save();
}

void Analytics::Start(const std::string& appKey, const std::string& channel) {
    started_ = true;
    Event("start", {{"appKey", appKey}, {"channel", channel}});
}

void Analytics::Event(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields) {
    // The frame is written as a bare number, while all field values are quoted strings, even
    // numeric ones.
    std::string line = "{\"event\":" + Json(name) + ",\"frame\":" + std::to_string(Frame());
    for (const auto& [k, v] : fields) {
        line += ',';
        line += Json(k);
        line += ':';
        line += Json(v);
    }
    line += "}";
    ServiceLog::Record("analytics", name, line);
    // Opened and closed for each event, so a line is handed to the system at once and earlier
    // runs' events are kept.
    std::ofstream(file_, std::ios::app) << line << '\n';
}

void Analytics::Pay(double cash, const std::string& item, int amount, double price, int source) {
    // to_string prints a double with six decimals, so a cash of 6 is logged as "6.000000".
    Event("pay", {{"cash", std::to_string(cash)},
                  {"item", item},
                  {"amount", std::to_string(amount)},
                  {"price", std::to_string(price)},
                  {"source", std::to_string(source)}});
}

bool UrlOpener::Open(const std::string& url) {
    const size_t colon = url.find(':');
    std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
    // Makes "HTTPS:" match as well. storeScheme is compared as it stands, so it has to be set in
    // lower case.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // An address without a colon has an empty scheme; the test for an empty storeScheme keeps the
    // two from matching.
    const bool ok = scheme == "http" || scheme == "https" || (!storeScheme.empty() && scheme == storeScheme);
    ServiceLog::Record("url", ok ? "open" : "refused", url);
    if (ok) opened.push_back(url);
    return ok;
}

}  // namespace Platform
