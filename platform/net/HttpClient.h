#pragma once
// HTTP over libcurl: posts of a byte body with headers, and downloads of an address into a file.
// A transfer starts on the caller's thread (the request goes out at once) and is carried on by the
// client's one worker thread, which keeps connections alive between transfers to the same host.
// Each transfer reports exactly one outcome, on the worker thread; a completion must return quickly
// (post to another thread for real work) and must not throw. Progress may be reported on either
// thread, and a progress callback must not start a transfer of the same client.
//
// Only http and https are spoken (also after a redirect), no proxy is ever used (whatever the
// environment says), and libcurl never raises signals. A post sends the caller's headers plus
// libcurl's Host and Content-Length, and an empty "Expect:" so the body goes at once.
// A download writes into a temporary file beside the target and renames it on success; an HTTP
// status of 400 or more, an empty body, a failure or a cancellation leaves no file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpResult.h"

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpCompletion = std::function<void(HttpResult)>;
// Bytes received so far and the announced total (0 while unknown).
using HttpProgress = std::function<void(int64_t received, int64_t total)>;

struct HttpSettings {
    // The whole transfer, connection included (libcurl's own time-out). 0: none.
    int64_t timeoutMs = 15000;
    // Connecting alone; 0: libcurl's default, still within timeoutMs.
    int64_t connectTimeoutMs = 0;
    // A longer reply (or file) fails as TooLarge.
    size_t maxReplyBytes = size_t{32} * 1024 * 1024;
};

class HttpClient;

// The handle of one transfer.
class HttpTransfer {
public:
    // Ends the transfer as Cancelled, unless it has already finished. Safe from any thread.
    void Cancel();
    // The outcome has been reported (or is being reported right now).
    bool IsDone() const;

    struct State;  // the worker's side
    explicit HttpTransfer(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

class HttpClient {
public:
    HttpClient();
    // Ends every running transfer as Cancelled (their completions run) and stops the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpTransfer> Post(const std::string& url, std::string body, const HttpHeaders& headers,
                                       const HttpSettings& settings, HttpCompletion done);
    std::shared_ptr<HttpTransfer> Download(const std::string& url, const std::string& path,
                                           const HttpSettings& settings, HttpCompletion done,
                                           HttpProgress progress = {});

    // Whether `url` is one this client will try: an http or https address with a host.
    static bool IsUsableAddress(const std::string& url);

    struct Worker;  // the thread and its transfers

private:
    std::shared_ptr<HttpTransfer> Start(std::shared_ptr<HttpTransfer::State> state);
    std::shared_ptr<Worker> worker_;
};

}  // namespace Platform
