/*
 * Carries one HTTP request to a single reported outcome. postData and downLoadFile fill the shared
 * state, then either let a bridge routine poll for a stored result or have the transfer's
 * completion queue a handler for the main thread. Both ways, and the time-out, end in Report,
 * where an atomic flag lets the first outcome through and drops the rest. The routine and the
 * completions hold the state by shared pointer, so it can outlive the client object while a
 * request runs.
 */
#include "dataengine/AsyncWebClient.h"

#include <mutex>

#include "dataengine/HttpWebClient.h"
#include "dataengine/LogHelper.h"
#include "dataengine/ReplyDispatcher.h"
#include "dataengine/TimeoutTimer.h"
#include "model/account/ProviderManage.h"
#include "platform/net/HttpResult.h"

namespace Zentro::Glimmark::DataEngine {

using Platform::HttpResult;
using Platform::ReportedOutcome;

namespace {

Model::IViewSystem* Bridge() { return Model::ProviderManage::SharedInstance()->ViewSystem(); }

const Platform::HttpHeaders& PostHeaders() {
    static const Platform::HttpHeaders headers = {{"Content-Type", AsyncWebClient::ContentType},
                                                  {"Accept", AsyncWebClient::Accept}};
    return headers;
}

}  // namespace

struct AsyncWebClient::Impl : std::enable_shared_from_this<Impl> {
    AsyncCompletedEvent completed;
    AsyncCompletedEventHandler post;  // the post's own completion, heard first
    ReplyArrival arrived;             // set before the transfer starts, then read by its worker only
    AsyncProgressEvent progress;
    // In milliseconds, whatever the name says. The default is read when the client is built, so
    // changing AysnTimeOut later does not affect it.
    int32_t timeOutSec = AysnTimeOut.load();
    int32_t failCount = 0;
    Backend backend = Backend::None;

    // Main thread only.
    bool isTimeOut = false;
    bool isCompeted = false;
    std::atomic<bool> reported{false};
    std::shared_ptr<Model::IRoutine> routine;
    std::optional<TimeoutTimer::Id> timer;
    std::unique_ptr<HttpWebClient> client;  // the transfer of every back-end, so a time-out can cancel it
    std::string url;

    // Written by the HTTP worker, read by the routine once `ready` is seen.
    std::mutex resultMutex;
    std::atomic<bool> ready{false};
    HttpResult result;

    void Store(HttpResult r) {
        {
            std::lock_guard lock(resultMutex);
            result = std::move(r);
        }
        // This release pairs with the acquire load in StartPolled: once the routine sees true, it
        // also sees the result stored above.
        ready.store(true, std::memory_order_release);
    }
    HttpResult Take() {
        std::lock_guard lock(resultMutex);
        // Moves the result out, so it can be taken once; the routine ends right after doing so.
        return std::move(result);
    }

    void Report(const ReportedOutcome& o) { Report(o.isSuccess, o.webState, o.msg); }
    void Report(bool ok, int32_t webState, const std::optional<std::string>& msg) {
        // The exchange returns false to the first caller and true to later ones, who leave without
        // reporting. Nothing clears the flag when a request starts, so each request needs a client
        // of its own.
        if (reported.exchange(true)) return;
        isCompeted = true;
        // Only back-end C keeps a timer id here. A bridge timer is not cancelled; if it fires
        // after the report, TimeOver returns at its first check.
        if (timer) TimeoutTimer::Cancel(*timer);
        timer.reset();
        const std::any sender;
        if (post) post(ok, webState, msg, sender);
        completed.Raise(ok, webState, msg, sender);
    }

    void TimeOver() {
        if (isCompeted || reported.load()) return;
        // Set before the cancel and the report, so that the polling routine ends without calling
        // finish and a reply already queued on C is dropped.
        isTimeOut = true;
        if (client) {
            client->CancelAsync();
            client.reset();
        }
        timer.reset();
        Report(false, 6, std::nullopt);
    }

    // The main-thread timer of back-ends A and B, or our own for C.
    void StartTimer(int32_t ms, bool onBridge) {
        // A weak pointer keeps a pending timer from holding on to the state of a finished request;
        // if the state is gone, firing does nothing.
        std::weak_ptr<Impl> weak = weak_from_this();
        auto fire = [weak] {
            if (auto self = weak.lock()) self->TimeOver();
        };
        if (onBridge) {
            Bridge()->RegisterTimer(ms, {}, [fire](const std::any&) { fire(); });
        } else {
            timer = TimeoutTimer::Start(ms, std::move(fire));
        }
    }

    // A and B: a step routine that starts the transfer, then checks it once per frame.
    bool StartPolled(std::function<void()> begin, std::function<void(HttpResult)> finish) {
        auto self = shared_from_this();
        bool started = false;
        // The first step calls begin and nothing else. Later steps return true, asking for another
        // frame, until a result is stored or the time-out has struck, and false then ends the
        // routine. The lambda is mutable because it keeps `started` as its own copy between steps.
        routine = Bridge()->StartCoroutine([self, started, begin, finish]() mutable {
            if (!started) {
                started = true;
                begin();
                return true;
            }
            if (!self->ready.load(std::memory_order_acquire) && !self->isTimeOut) return true;
            self->isCompeted = true;
            if (!self->isTimeOut) finish(self->Take());
            self->client.reset();
            return false;
        });
        // A null routine means the bridge could not start it, and the caller then falls back to
        // back-end C.
        return routine != nullptr;
    }

    void Arrive(const HttpResult& r) const {
        if (arrived && r.ok() && !r.body.empty()) arrived(r.body);
    }
    Platform::HttpCompletion StoreInto() {
        return [self = shared_from_this()](HttpResult r) {
            // The hook must come before Store, which moves the result away and sets `ready`. This
            // order also means the hook is done before the routine can report the reply.
            self->Arrive(r);
            self->Store(std::move(r));
        };
    }
    // C: the completion goes to the main-thread queue before anything looks at it.
    Platform::HttpCompletion ToMainThread(std::function<void(Impl&, HttpResult)> handle) {
        return [self = shared_from_this(), handle](HttpResult r) {
            self->Arrive(r);
            // The checks sit inside the queued job, not in the completion, so they run on the main
            // thread like TimeOver and cannot overlap with it.
            ReplyDispatcher::Post([self, handle, r = std::move(r)]() mutable {
                if (self->isTimeOut || self->reported.load()) return;  // a late reply
                self->isCompeted = true;
                handle(*self, std::move(r));
            });
        };
    }
};

AsyncWebClient::AsyncWebClient() : impl_(std::make_shared<Impl>()) {}
AsyncWebClient::AsyncWebClient(int32_t timeOut) : AsyncWebClient() {
    if (timeOut > 0) impl_->timeOutSec = timeOut;
}

AsyncCompletedEvent& AsyncWebClient::completedEvent() { return impl_->completed; }
AsyncProgressEvent& AsyncWebClient::progressEvent() { return impl_->progress; }
void AsyncWebClient::setFailCount(int32_t fc) { impl_->failCount = fc; }
int32_t AsyncWebClient::failCount() const { return impl_->failCount; }
int32_t AsyncWebClient::timeOutSec() const { return impl_->timeOutSec; }
bool AsyncWebClient::isTimeOut() const { return impl_->isTimeOut; }
bool AsyncWebClient::isCompeted() const { return impl_->isCompeted; }
AsyncWebClient::Backend AsyncWebClient::UsedBackend() const { return impl_->backend; }
void AsyncWebClient::Cal_TimeOver() { impl_->TimeOver(); }

bool AsyncWebClient::CheckRoutine() {
    Model::IViewSystem* bridge = Bridge();
    return bridge && bridge->SupportCoroutine();
}

bool AsyncWebClient::CheckWWW() const { return CheckRoutine() && impl_->failCount % 2 != 1; }

void AsyncWebClient::postData(const std::string& url, std::string body, AsyncCompletedEventHandler completed,
                              ReplyArrival arrived) {
    Impl& s = *impl_;
    s.post = std::move(completed);
    s.arrived = std::move(arrived);
    s.isCompeted = false;
    s.isTimeOut = false;
    s.url = url;
    bool engineRequest = CheckWWW();
    // CheckRoutine is asked as well because CheckWWW is false in two cases: no usable bridge,
    // which leads to C, and an odd fail count, which still polls.
    if (engineRequest || CheckRoutine()) {
        // The engine request has no time-out of its own; the bound only stops a transfer whose frame
        // loop has stopped for good.
        auto client = engineRequest ? std::make_unique<HttpWebClient>(2 * s.timeOutSec / 1000 + 1)
                                    : std::make_unique<HttpWebClient>();
        HttpWebClient* c = client.get();
        s.client = std::move(client);
        s.backend = engineRequest ? Backend::EngineRequest : Backend::PolledWebClient;
        if (!engineRequest) Log::LogHelper::Debug("DoWebRequestPost:{0}", url);
        // A copy: should the routine not start, back-end C below still needs the body.
        auto begin = [c, url, body, done = s.StoreInto()] { c->UploadDataAsync(url, body, PostHeaders(), done); };
        // A plain pointer is enough here, because the routine that calls finish holds a shared one
        // for the length of the call.
        auto finish = [self = impl_.get(), engineRequest](HttpResult r) {
            self->Report(engineRequest ? Platform::AsEngineRequest(std::move(r)) : Platform::AsWebClient(std::move(r)));
        };
        // The bridge timer starts only after the routine has, so falling through to C does not
        // leave two timers on one request.
        if (s.StartPolled(begin, finish)) {
            s.StartTimer(s.timeOutSec, true);
            return;
        }
        s.client.reset();  // the UI root went away meanwhile: C
    }
    s.backend = Backend::WorkerWebClient;
    s.StartTimer(s.timeOutSec, false);
    s.client = std::make_unique<HttpWebClient>();
    s.client->UploadDataAsync(url, std::move(body), PostHeaders(), s.ToMainThread([](Impl& self, HttpResult r) {
        self.client.reset();
        self.Report(Platform::AsWebClient(std::move(r)));
    }));
}

void AsyncWebClient::downLoadFile(const std::string& url, const std::string& filepath) {
    Impl& s = *impl_;
    s.isCompeted = false;
    s.isTimeOut = false;
    s.url = url;
    // With the default of 15000 ms a download gets 45000 ms. The transfer's own bound on back-end
    // A is then 2 * 45000 / 1000 + 1 = 91 s, so our timer strikes first.
    const int32_t timeOut = 3 * s.timeOutSec;
    if (CheckWWW()) {
        auto client = std::make_unique<HttpWebClient>(2 * timeOut / 1000 + 1);
        HttpWebClient* c = client.get();
        s.client = std::move(client);
        s.backend = Backend::EngineRequest;
        auto begin = [c, url, filepath, done = s.StoreInto()] { c->DownloadFileAsync(url, filepath, done); };
        auto finish = [self = impl_.get(), url](HttpResult r) {
            // Success and failure both carry state 0, so a listener has to tell them apart by the
            // first argument.
            if (r.ok()) {
                self->Report(true, 0, url);
            } else {
                self->Report(false, 0, r.message());
            }
        };
        if (s.StartPolled(begin, finish)) {
            s.StartTimer(timeOut, true);
            return;
        }
        s.client.reset();
    }
    s.backend = Backend::WorkerWebClient;
    s.StartTimer(timeOut, false);
    s.client = std::make_unique<HttpWebClient>(120);
    s.client->url(url);
    // Progress holds the state weakly, so a notice still in the queue after the state is gone is
    // dropped.
    std::weak_ptr<Impl> weak = impl_;
    auto progress = [weak](int64_t received, int64_t total) {
        ReplyDispatcher::Post([weak, received, total] {
            if (auto self = weak.lock()) self->progress.Raise(received, total);
        });
    };
    s.client->DownloadFileAsync(url, filepath, s.ToMainThread([](Impl& self, HttpResult r) {
        // The address is read before the reset below, since it comes from the client.
        std::string address = self.client ? self.client->url() : self.url;
        self.client.reset();
        if (r.ok()) {
            self.Report(true, 0, address);
        } else {
            self.Report(false, 0,
                        r.outcome == Platform::HttpOutcome::EmptyBody ? std::nullopt : std::optional(r.message()));
        }
    }),
                                progress);
}

}  // namespace Zentro::Glimmark::DataEngine
