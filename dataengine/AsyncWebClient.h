#pragma once
// One transport carries one request, a post or a download, and reports exactly one outcome to its
// completion, always on the main thread. It picks one of three back-ends per request:
//   A  engine request: a step routine of the view bridge polls the transfer once per frame;
//   B  polled web client: the same routine shape over the web client (12 s of its own);
//   C  worker web client: used without a view bridge or a UI root; its completion and our own
//      time-out timer are handed to the main-thread queue (ReplyDispatcher), never run on a worker.
// With a bridge the back-end alternates by fail count: even A, odd B. A and B time out through the
// bridge's main-thread timer, C through TimeoutTimer; the time-out cancels the transfer on every
// back-end, downloads included.
//
// What each outcome is reported as, (isSuccess, webState, msg); "ours" is this transport's timer:
//
// | outcome                    | A (engine request)         | B, C (web client)          |
// |----------------------------|----------------------------|----------------------------|
// | reply                      | true, 0, reply text        | true, 0, reply text        |
// | connection refused         | false, 0, "Host unreachable" | false, 2, "Host unreachable" |
// | HTTP >= 400 (e.g. 500)     | false, 0, "HTTP 500"       | false, 7, "HTTP 500"       |
// | no reply (closed at once)  | false, 0, "No reply"       | false, 8, "No reply"       |
// | libcurl's own time-out     | false, 0, "Timed out"      | false, 14, "Timed out"     |
// | our timer                  | false, 6, none             | false, 6, none             |
// | empty body                 | true, 0, "" (then 406)     | false, 0, none             |
// | reply over the cap         | false, 0, "Reply too large"| false, 17, "Reply too large" |
// | address not http(s)        | false, 0, "Bad address"    | false, 0, "Bad address"    |
//
// Downloads report true, 0, the address on success, and false with the failure text otherwise; an
// empty body fails there too, and every failure leaves no file.
#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"

namespace Zentro::Glimmark::DataEngine {

// isSuccess, webState, msg (reply text, downloaded address, or the failure's text), sender.
using AsyncCompletedEvent = Platform::Event<bool, int32_t, const std::optional<std::string>&, const std::any&>;
using AsyncCompletedEventHandler = AsyncCompletedEvent::Handler;
using AsyncProgressEvent = Platform::Event<int64_t, int64_t>;
// Hears a post's reply text on the thread its transfer ends on, before the outcome goes to the main
// thread: work on the text there (the reply's parse) stays off the frame loop. It may run for a reply
// that is then reported late or as a failure, and must touch nothing the main thread uses.
using ReplyArrival = std::function<void(const std::string& text)>;

class AsyncWebClient {
public:
    // Milliseconds; settable so tests need not wait 15 s.
    static inline std::atomic<int32_t> AysnTimeOut{15000};
    // The reply text's headers of every post.
    static constexpr const char* ContentType = "application/json;charset=utf-8";
    static constexpr const char* Accept = "text/plain";

    enum class Backend { None, EngineRequest, PolledWebClient, WorkerWebClient };

    AsyncWebClient();
    // A positive `timeOut` (ms) replaces the default.
    explicit AsyncWebClient(int32_t timeOut);

    AsyncCompletedEvent& completedEvent();
    // Raised on the main thread by back-end C's downloads only.
    AsyncProgressEvent& progressEvent();

    void setFailCount(int32_t fc);
    int32_t failCount() const;
    int32_t timeOutSec() const;

    // The body goes to the transfer: pass it as an rvalue to spare a copy. `completed`, when given,
    // hears the outcome before the event's subscribers, without a subscription of its own; `arrived`
    // hears a non-empty reply text first, where the transfer ends.
    void postData(const std::string& url, std::string body, AsyncCompletedEventHandler completed = nullptr,
                  ReplyArrival arrived = nullptr);
    void downLoadFile(const std::string& url, const std::string& filepath);

    // A view bridge with a UI root, and an even fail count: back-end A.
    bool CheckWWW() const;
    // A view bridge with a UI root.
    static bool CheckRoutine();

    // The time-out: a transport that has not finished reports failure 6 without a message and
    // cancels its transfer. Main thread.
    void Cal_TimeOver();

    bool isTimeOut() const;
    bool isCompeted() const;
    Backend UsedBackend() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace Zentro::Glimmark::DataEngine
