/*
 * Starts posts and downloads on one shared HTTP client and keeps the handle of the latest, through
 * which it can be cancelled.
 */
#include "dataengine/HttpWebClient.h"

namespace Zentro::Glimmark::DataEngine {

Platform::HttpClient& HttpWebClient::Shared() {
    static Platform::HttpClient* client = new Platform::HttpClient();
    return *client;
}

Platform::HttpSettings HttpWebClient::Settings() const {
    Platform::HttpSettings s;
    // A client made with 12 seconds gets 12000 here.
    s.timeoutMs = TimeOut();
    return s;
}

void HttpWebClient::UploadDataAsync(const std::string& address, std::string body, const Platform::HttpHeaders& headers,
                                    Platform::HttpCompletion done) {
    // Replaces the handle of any earlier transfer, so CancelAsync reaches only the one started
    // last.
    transfer_ = Shared().Post(address, std::move(body), headers, Settings(), std::move(done));
}

void HttpWebClient::DownloadFileAsync(const std::string& address, const std::string& path,
                                      Platform::HttpCompletion done, Platform::HttpProgress progress) {
    transfer_ = Shared().Download(address, path, Settings(), std::move(done), std::move(progress));
}

void HttpWebClient::CancelAsync() {
    // Null until a first transfer starts; the destructor comes through here too.
    if (transfer_) transfer_->Cancel();
}

}  // namespace Zentro::Glimmark::DataEngine
