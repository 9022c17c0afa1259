#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Platform {

namespace {

constexpr const char* kProtocols = "http,https";

// "http://" or "https://" in any case, followed by something.
bool HasWebScheme(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

void GlobalInit() {
    static std::once_flag once;
    // Never cleaned up: other threads of the process may still hold handles at exit.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpOutcome OutcomeOf(CURLcode rc) {
    switch (rc) {
        case CURLE_COULDNT_RESOLVE_HOST: return HttpOutcome::HostNotFound;
        case CURLE_COULDNT_CONNECT: return HttpOutcome::Refused;
        case CURLE_OPERATION_TIMEDOUT: return HttpOutcome::TimedOut;
        case CURLE_GOT_NOTHING: return HttpOutcome::NoReply;
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE: return HttpOutcome::ConnectionLost;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3: return HttpOutcome::BadReply;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpOutcome::BadAddress;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return HttpOutcome::SecureFailure;
        case CURLE_FILESIZE_EXCEEDED: return HttpOutcome::TooLarge;
        case CURLE_WRITE_ERROR: return HttpOutcome::WriteFailed;
        case CURLE_ABORTED_BY_CALLBACK: return HttpOutcome::Cancelled;
        default: return HttpOutcome::NetworkError;
    }
}

}  // namespace

struct HttpTransfer::State {
    std::string url;
    HttpSettings settings;
    HttpCompletion done;
    HttpProgress progress;
    std::weak_ptr<HttpClient::Worker> worker;

    bool isDownload = false;
    std::string body;  // a post's bytes; libcurl reads them in place
    HttpHeaders headers;
    std::string path;
    std::string tempPath;
    std::FILE* file = nullptr;

    std::optional<HttpOutcome> preset;  // failed before it started
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string reply;
    size_t received = 0;
    int64_t reportedBytes = -1;
    bool tooLarge = false;
    bool writeFailed = false;

    std::atomic<bool> cancel{false};
    std::atomic<bool> reported{false};

    ~State() {
        DropTemp();
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    void DropTemp() {
        if (file) {
            std::fclose(file);
            file = nullptr;
        }
        if (!tempPath.empty()) {
            ::unlink(tempPath.c_str());
            tempPath.clear();
        }
    }

    long Status() const {
        long status = 0;
        if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto* s = static_cast<State*>(user);
        size_t len = size * count;
        if (len > s->settings.maxReplyBytes - s->received) {
            s->tooLarge = true;
            return 0;
        }
        s->received += len;
        if (!s->isDownload) {
            s->reply.append(data, len);
        } else if (s->Status() < 400 && std::fwrite(data, 1, len, s->file) != len) {
            s->writeFailed = true;
            return 0;
        }
        return len;
    }

    static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
        auto* s = static_cast<State*>(user);
        if (s->cancel.load()) return 1;
        if (s->progress && dlNow != s->reportedBytes) {
            s->reportedBytes = dlNow;
            s->progress(dlNow, dlTotal);
        }
        return 0;
    }

    // Sets up `reused` (or a new easy handle); false (with `preset`) when the transfer cannot start.
    bool Setup(CURL* reused) {
        easy = reused ? reused : curl_easy_init();
        if (!easy) {
            preset = HttpOutcome::NetworkError;
            return false;
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // empty: no proxy, whatever the environment says
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeoutMs));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxReplyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (isDownload) {
            // Only downloads report progress; a cancelled post is taken out by the worker.
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &State::OnProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            std::string pattern = path + ".partXXXXXX";
            int fd = ::mkstemp(pattern.data());
            if (fd < 0 || !(file = ::fdopen(fd, "wb"))) {
                if (fd >= 0) ::close(fd);
                if (fd >= 0) ::unlink(pattern.c_str());
                preset = HttpOutcome::WriteFailed;
                return false;
            }
            tempPath = pattern;
        } else {
            for (const auto& [name, value] : headers)
                headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
            headerList = curl_slist_append(headerList, "Expect:");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        }
        return true;
    }

    HttpResult Classify(CURLcode rc) {
        HttpResult r;
        r.httpStatus = static_cast<int32_t>(Status());
        if (tooLarge) {
            r.outcome = HttpOutcome::TooLarge;
        } else if (writeFailed) {
            r.outcome = HttpOutcome::WriteFailed;
        } else if (rc != CURLE_OK) {
            r.outcome = OutcomeOf(rc);
        } else if (r.httpStatus >= 400) {
            r.outcome = HttpOutcome::HttpError;
        } else if (received == 0) {
            r.outcome = HttpOutcome::EmptyBody;
        } else {
            r.outcome = HttpOutcome::Ok;
            r.body = std::move(reply);
        }
        return r;
    }

    // Puts the downloaded file in place, or removes it, before the outcome is reported.
    void Settle(HttpResult& r) {
        if (!isDownload) return;
        if (r.ok()) {
            bool closed = std::fclose(file) == 0;
            file = nullptr;
            if (!closed || std::rename(tempPath.c_str(), path.c_str()) != 0) {
                r.outcome = HttpOutcome::WriteFailed;
            } else {
                tempPath.clear();
            }
        }
        DropTemp();
    }
};

// The transfers of one client. A transfer is started on the caller's thread, so its request is on
// the wire before the worker wakes; the worker waits on libcurl's sockets and its timer, reads the
// replies and reports every outcome. Everything here is guarded by `mutex`, which nobody holds
// while waiting or while a completion runs.
struct HttpClient::Worker {
    // Finished easy handles, reset and kept for the next transfers: a new handle costs more to make
    // and to tear down than a loopback round trip's own work.
    static constexpr size_t kIdleHandles = 8;

    using Clock = std::chrono::steady_clock;
    using StatePtr = std::shared_ptr<HttpTransfer::State>;

    std::mutex mutex;
    CURLM* multi = nullptr;
    std::vector<CURL*> idle;
    std::vector<StatePtr> running;
    std::vector<StatePtr> refused;                   // could not start; reported by the worker
    std::unordered_map<curl_socket_t, int> sockets;  // what libcurl waits for on each socket
    std::optional<Clock::time_point> due;            // libcurl's timer
    bool stopping = false;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread thread;

    Worker() : multi(curl_multi_init()) {
        int fds[2];
        if (!multi || ::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
            if (multi) curl_multi_cleanup(multi);
            throw std::runtime_error("the HTTP client could not start");
        }
        wakeRead = fds[0];
        wakeWrite = fds[1];
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Worker::OnSocket);
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Worker::OnTimer);
        curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    }
    ~Worker() {
        for (CURL* easy : idle) curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        ::close(wakeRead);
        ::close(wakeWrite);
    }

    static int OnSocket(CURL*, curl_socket_t s, int what, void* user, void*) {
        auto* w = static_cast<Worker*>(user);
        if (what == CURL_POLL_REMOVE) {
            w->sockets.erase(s);
        } else {
            w->sockets[s] = what;
        }
        return 0;
    }
    static int OnTimer(CURLM*, long ms, void* user) {
        auto* w = static_cast<Worker*>(user);
        if (ms < 0) {
            w->due.reset();
        } else {
            w->due = Clock::now() + std::chrono::milliseconds(ms);
        }
        return 0;
    }

    // A full pipe already holds a wake-up.
    void Wake() const { [[maybe_unused]] auto n = ::write(wakeWrite, "w", 1); }

    CURL* TakeIdle() {
        if (idle.empty()) return nullptr;
        CURL* easy = idle.back();
        idle.pop_back();
        return easy;
    }

    // Caller's thread. The new handle's timer is due at once; running it sends the request (or
    // starts the connection) now.
    void Begin(StatePtr s) {
        {
            std::lock_guard lock(mutex);
            if (!s->preset && stopping) s->preset = HttpOutcome::Cancelled;
            if (s->preset || !s->Setup(TakeIdle())) {
                refused.push_back(std::move(s));
            } else {
                curl_multi_add_handle(multi, s->easy);
                running.push_back(std::move(s));
                int active = 0;
                curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &active);
                SendIfWritable();
            }
        }
        Wake();
    }

    // Caller's thread, under the lock, never waiting. A new connection (the server may close one
    // after a few requests) is usually writable at once; handing it to libcurl here sends the
    // request now instead of after the worker has woken up for it.
    void SendIfWritable() {
        std::vector<pollfd> writing;
        for (const auto& [fd, what] : sockets)
            if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) writing.push_back(pollfd{fd, POLLOUT, 0});
        if (writing.empty() || ::poll(writing.data(), writing.size(), 0) <= 0) return;
        for (const pollfd& p : writing)
            if (p.revents) {
                int active = 0;
                curl_multi_socket_action(multi, p.fd, SelectMask(p.revents), &active);
            }
    }

    static int SelectMask(short revents) {
        int mask = 0;
        if (revents & (POLLIN | POLLHUP)) mask |= CURL_CSELECT_IN;
        if (revents & POLLOUT) mask |= CURL_CSELECT_OUT;
        if (revents & (POLLERR | POLLNVAL)) mask |= CURL_CSELECT_ERR;
        return mask;
    }

    static void Finish(HttpTransfer::State& s, HttpResult r) {
        s.Settle(r);
        if (s.reported.exchange(true)) return;
        HttpCompletion done = std::move(s.done);
        s.done = nullptr;
        s.progress = nullptr;
        if (done) done(std::move(r));
    }

    static HttpResult Outcome(HttpOutcome outcome) {
        HttpResult r;
        r.outcome = outcome;
        return r;
    }

    // Takes the transfer out of the multi handle and keeps its easy handle for the next one.
    void Remove(size_t at) {
        HttpTransfer::State& s = *running[at];
        curl_multi_remove_handle(multi, s.easy);
        if (idle.size() < kIdleHandles) {
            curl_easy_reset(s.easy);  // drops every option that points into the transfer
            idle.push_back(s.easy);
            s.easy = nullptr;
        }
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(at));
    }

    using Finished = std::vector<std::pair<StatePtr, HttpResult>>;

    // Under the lock: what has ended (refused, cancelled, stopped or done) since the last look. A
    // done transfer stays in the multi handle until it has been reported (`done`), so taking its
    // handle apart is not between the reply and its reader.
    void Collect(Finished& finished, std::vector<StatePtr>& done) {
        for (StatePtr& s : refused) {
            HttpOutcome outcome = s->preset.value_or(HttpOutcome::NetworkError);
            finished.emplace_back(std::move(s), Outcome(outcome));
        }
        refused.clear();
        for (size_t i = running.size(); i-- > 0;) {
            if (!stopping && !running[i]->cancel.load()) continue;
            StatePtr s = running[i];
            Remove(i);
            finished.emplace_back(std::move(s), Outcome(HttpOutcome::Cancelled));
        }
        if (due && Clock::now() >= *due) {
            due.reset();
            int active = 0;
            curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &active);
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (size_t i = 0; i < running.size(); ++i) {
                if (running[i]->easy != msg->easy_handle) continue;
                StatePtr s = running[i];
                finished.emplace_back(s, s->Classify(msg->data.result));
                done.push_back(std::move(s));
                break;
            }
        }
    }

    void Run() {
        std::unique_lock lock(mutex);
        std::vector<pollfd> polled;
        std::vector<StatePtr> done;
        for (;;) {
            Finished finished;
            Collect(finished, done);
            const bool stop = stopping;
            if (!finished.empty()) {
                lock.unlock();
                for (auto& [s, r] : finished) Finish(*s, std::move(r));
                finished.clear();
                lock.lock();
                for (const StatePtr& s : done)
                    if (auto at = std::find(running.begin(), running.end(), s); at != running.end())
                        Remove(static_cast<size_t>(at - running.begin()));
                done.clear();
                // Also when stopping: a completion may have started a transfer, refused meanwhile,
                // that must still report.
                continue;
            }
            if (stop) return;

            polled.assign(1, pollfd{wakeRead, POLLIN, 0});
            for (const auto& [fd, what] : sockets) {
                short events = 0;
                if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) events |= POLLIN;
                if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) events |= POLLOUT;
                polled.push_back(pollfd{fd, events, 0});
            }
            int waitMs = -1;
            if (due) {
                auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()).count();
                waitMs = static_cast<int>(std::clamp<int64_t>(left, 0, 60000));
            }
            lock.unlock();
            ::poll(polled.data(), polled.size(), waitMs);
            lock.lock();

            if (polled[0].revents) {
                char drain[64];
                while (::read(wakeRead, drain, sizeof drain) > 0) {}
            }
            for (size_t i = 1; i < polled.size(); ++i) {
                if (!polled[i].revents) continue;
                int active = 0;
                curl_multi_socket_action(multi, polled[i].fd, SelectMask(polled[i].revents), &active);
            }
        }
    }
};

void HttpTransfer::Cancel() {
    if (!state_ || state_->reported.load()) return;
    state_->cancel.store(true);
    if (auto worker = state_->worker.lock()) worker->Wake();
}

bool HttpTransfer::IsDone() const { return !state_ || state_->reported.load(); }

HttpClient::HttpClient() {
    GlobalInit();
    worker_ = std::make_shared<Worker>();
    worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    worker_->Wake();
    worker_->thread.join();
}

bool HttpClient::IsUsableAddress(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool usable = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string s = scheme;
            usable = (s == "http" || s == "https") && host[0] != '\0';
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return usable;
}

std::shared_ptr<HttpTransfer> HttpClient::Start(std::shared_ptr<HttpTransfer::State> state) {
    // Only the scheme is looked at here: libcurl refuses any other malformed address as BadAddress
    // itself, and a full parse per request costs as much as a loopback send.
    if (!state->preset && !HasWebScheme(state->url)) state->preset = HttpOutcome::BadAddress;
    state->worker = worker_;
    auto handle = std::make_shared<HttpTransfer>(state);
    worker_->Begin(std::move(state));
    return handle;
}

std::shared_ptr<HttpTransfer> HttpClient::Post(const std::string& url, std::string body, const HttpHeaders& headers,
                                               const HttpSettings& settings, HttpCompletion done) {
    auto s = std::make_shared<HttpTransfer::State>();
    s->url = url;
    s->body = std::move(body);
    s->headers = headers;
    s->settings = settings;
    s->done = std::move(done);
    return Start(std::move(s));
}

std::shared_ptr<HttpTransfer> HttpClient::Download(const std::string& url, const std::string& path,
                                                   const HttpSettings& settings, HttpCompletion done,
                                                   HttpProgress progress) {
    auto s = std::make_shared<HttpTransfer::State>();
    s->url = url;
    s->isDownload = true;
    s->path = path;
    s->settings = settings;
    s->done = std::move(done);
    s->progress = std::move(progress);
    if (path.empty()) s->preset = HttpOutcome::WriteFailed;
    return Start(std::move(s));
}

}  // namespace Platform
