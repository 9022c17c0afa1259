#pragma once
// The web client of back-ends B and C: posts and downloads over the process's one HTTP client
// (platform/net, which keeps connections alive), with libcurl's own time-out fixed per client and
// never a proxy. Its completions arrive on the HTTP worker thread; the transport hands them on.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace Zentro::Glimmark::DataEngine {

class HttpWebClient {
public:
    // Seconds.
    static inline std::atomic<int32_t> HttpTimeOut{12};

    HttpWebClient() : _timeOut(HttpTimeOut.load()) {}
    explicit HttpWebClient(int32_t timeOutSec) : _timeOut(timeOutSec) {}
    HttpWebClient(const HttpWebClient&) = delete;
    HttpWebClient& operator=(const HttpWebClient&) = delete;
    // Cancels what is still running (its completion reports Cancelled).
    ~HttpWebClient() { CancelAsync(); }

    const std::string& url() const { return url_; }
    void url(std::string value) { url_ = std::move(value); }
    // Milliseconds.
    int64_t TimeOut() const { return int64_t{_timeOut} * 1000; }

    void UploadDataAsync(const std::string& address, std::string body, const Platform::HttpHeaders& headers,
                         Platform::HttpCompletion done);
    void DownloadFileAsync(const std::string& address, const std::string& path, Platform::HttpCompletion done,
                           Platform::HttpProgress progress = {});
    void CancelAsync();

    // The settings of this client's transfers: its time-out, no separate connect limit, the reply cap.
    Platform::HttpSettings Settings() const;
    // The one HTTP client of the process; never destroyed, so a late completion finds it.
    static Platform::HttpClient& Shared();

private:
    int32_t _timeOut;
    std::string url_;
    std::shared_ptr<Platform::HttpTransfer> transfer_;
};

}  // namespace Zentro::Glimmark::DataEngine
