#include "tools/devserver/BoundedHttpServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace Zentro::Glimmark::DevServer {

namespace {

using Clock = std::chrono::steady_clock;

// Set while the listening thread runs a connection it has no room for: it is closed unread.
thread_local bool refuseConnection = false;
// Set by a refusal on the connection's thread: the connection ends after this reply.
thread_local bool* closeAfterReply = nullptr;

bool Poll(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    for (;;) {
        int r = ::poll(&p, 1, std::max(timeoutMs, 0));
        if (r >= 0 || errno != EINTR) return r > 0;
    }
}

int Millis(Clock::duration d) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    return static_cast<int>(std::clamp<int64_t>(ms, 0, std::numeric_limits<int>::max()));
}

// A pool that grows whenever every worker is busy, up to one thread for each open connection, so a
// slow client holds only its own; past the limit a connection is run (and so closed) on the
// listening thread at once. Threads are kept until shutdown: a new one per connection would cost
// every fifth request a thread start.
class GrowingPool final : public httplib::TaskQueue {
public:
    explicit GrowingPool(size_t maxThreads) : max_(maxThreads) {}

    void enqueue(std::function<void()> fn) override {
        {
            std::lock_guard lock(mutex_);
            if (idle_ > jobs_.size() || (threads_.size() < max_ && Spawn())) {
                jobs_.push_back(std::move(fn));
                wake_.notify_one();
                return;
            }
        }
        refuseConnection = true;
        fn();
        refuseConnection = false;
    }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            wake_.notify_all();
        }
        for (auto& t : threads_) t.join();
        threads_.clear();
    }

private:
    // Under the lock.
    bool Spawn() {
        try {
            threads_.emplace_back([this] { Work(); });
            return true;
        } catch (const std::system_error&) {
            return false;  // no thread to be had: refused like a connection past the limit
        }
    }
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;  // stopping, and nothing left to close
            std::function<void()> fn = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            fn();
            fn = nullptr;
            lock.lock();
        }
    }

    const size_t max_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

std::string Text(const sockaddr_storage& a) {
    char host[NI_MAXHOST] = "";
    ::getnameinfo(reinterpret_cast<const sockaddr*>(&a), sizeof a, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return host;
}

int Port(const sockaddr_storage& a) {
    if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
    return 0;
}

}  // namespace

// The socket as httplib reads and writes it, with the head's deadline and size: from a request's
// first byte until its headers are parsed, a read past either fails, and httplib drops the request.
class BoundedHttpServer::Connection final : public httplib::Stream {
public:
    Connection(socket_t fd, const HttpLimits& limits, int readTimeoutMs, int writeTimeoutMs)
        : fd_(fd), limits_(limits), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {}

    // Waits for the next request's first byte; false once the client is gone or idle past
    // `idleMs`, or the server stops listening.
    bool AwaitRequest(int idleMs, const std::atomic<socket_t>& listener) {
        const auto until = Clock::now() + std::chrono::milliseconds(idleMs);
        while (pos_ == end_) {
            if (listener == INVALID_SOCKET) return false;
            const int left = Millis(until - Clock::now());
            if (left <= 0) return false;
            if (Poll(fd_, POLLIN, std::min(left, 100))) break;
        }
        inHead_ = true;
        headBytes_ = 0;
        headDeadline_ = Clock::now() + limits_.headTimeout;
        return true;
    }
    void HeadDone() { inHead_ = false; }
    // After a request: its head was never parsed, so where the next one starts is unknown.
    bool HeadFailed() const { return inHead_; }

    bool is_readable() const override { return pos_ < end_ || Poll(fd_, POLLIN, ReadWaitMs()); }
    bool is_writable() const override { return Poll(fd_, POLLOUT, writeTimeoutMs_); }

    ssize_t read(char* ptr, size_t size) override {
        if (pos_ == end_) {
            // The head's deadline bounds every wait for more of it.
            if (inHead_ && Clock::now() >= headDeadline_) return -1;
            if (!Poll(fd_, POLLIN, ReadWaitMs())) return -1;
            ssize_t n;
            do n = ::recv(fd_, buffer_, sizeof buffer_, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            pos_ = 0;
            end_ = static_cast<size_t>(n);
        }
        size_t n = std::min(size, end_ - pos_);
        if (inHead_) {
            if (headBytes_ + n > limits_.maxHeadBytes) return -1;
            headBytes_ += n;
        }
        std::memcpy(ptr, buffer_ + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!Poll(fd_, POLLOUT, writeTimeoutMs_)) return -1;
        ssize_t n;
        do n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    int ReadWaitMs() const {
        return inHead_ ? std::min(readTimeoutMs_, Millis(headDeadline_ - Clock::now())) : readTimeoutMs_;
    }
    void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage a{};
        socklen_t len = sizeof a;
        if (get(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return;
        ip = Text(a);
        port = Port(a);
    }

    const socket_t fd_;
    const HttpLimits& limits_;
    const int readTimeoutMs_;
    const int writeTimeoutMs_;
    char buffer_[4096];
    size_t pos_ = 0;
    size_t end_ = 0;
    bool inHead_ = false;
    size_t headBytes_ = 0;
    Clock::time_point headDeadline_;
};

BoundedHttpServer::BoundedHttpServer(HttpLimits limits) : limits_(limits) {
    const size_t maxConnections = limits_.maxConnections;
    new_task_queue = [maxConnections] { return new GrowingPool(maxConnections); };
    // The body cap is ours, on the decoded bytes; httplib's own would skip a long body unread.
    set_payload_max_length(std::numeric_limits<size_t>::max());
    // A body of a method other than POST would be read without the cap: those are refused unread.
    set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "GET" || req.method == "HEAD" || req.method == "POST") return HandlerResponse::Unhandled;
        Refuse(res, 405, "only GET and POST are served");
        return HandlerResponse::Handled;
    });
}

BoundedHttpServer::~BoundedHttpServer() = default;

int BoundedHttpServer::Bind(const std::string& host, int port) {
    if (port == 0) {
        port = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
        port = -1;
    }
    // httplib listens with a backlog of 5: a burst of connections past it waits a second or more
    // for the retried handshake, however many threads are free.
    if (port <= 0) return -1;
    ::listen(svr_sock_, SOMAXCONN);
    // Last of the routes: a POST that no route takes would otherwise be read whole, without the cap.
    Post(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    return port;
}

void BoundedHttpServer::Post(const std::string& pattern, Handler handler) {
    httplib::Server::Post(pattern, HandlerWithContentReader([this, handler = std::move(handler)](
                                                                 const httplib::Request& req, httplib::Response& res,
                                                                 const httplib::ContentReader& reader) {
                              ServePost(req, res, reader, handler);
                          }));
}

void BoundedHttpServer::Refuse(httplib::Response& res, int status, const std::string& why) {
    res.status = status;
    res.set_header("Connection", "close");
    res.set_content(why, "text/plain");
    if (closeAfterReply) *closeAfterReply = true;
}

void BoundedHttpServer::ServePost(const httplib::Request& req, httplib::Response& res,
                                  const httplib::ContentReader& reader, const Handler& handler) {
    const std::string tooLarge = "a request body is at most " + std::to_string(limits_.maxBodyBytes) + " bytes";
    if (req.is_multipart_form_data()) return Refuse(res, 415, "multipart bodies are not served");
    if (req.has_header("Content-Length") && req.get_header_value<uint64_t>("Content-Length") > limits_.maxBodyBytes)
        return Refuse(res, 413, tooLarge);
    // A copy that holds the body; its matches still point into `req`, which outlives the call.
    httplib::Request request = req;
    request.body.clear();
    // A request with neither a length nor chunks has no body (curl -X POST without -d sends that).
    if (!req.has_header("Content-Length") && !req.has_header("Transfer-Encoding")) return handler(request, res);
    bool over = false;
    const bool read = reader([&](const char* data, size_t n) {
        over = n > limits_.maxBodyBytes - request.body.size();
        if (!over) request.body.append(data, n);
        return !over;
    });
    if (over) return Refuse(res, 413, tooLarge);
    // httplib has set the status: 415 for an encoding it does not know, else 400.
    if (!read) return Refuse(res, res.status == 415 ? 415 : 400, "the request body cannot be read");
    handler(request, res);
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    bool ok = false;
    if (!refuseConnection) {
        int on = 1;
        // A reply goes out in two writes (head, body); without this the second waits for the
        // client's delayed acknowledgement, some 40 ms per request.
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const auto ms = [](time_t sec, time_t usec) { return static_cast<int>(sec * 1000 + usec / 1000); };
        Connection c(sock, limits_, ms(read_timeout_sec_, read_timeout_usec_),
                     ms(write_timeout_sec_, write_timeout_usec_));
        bool close = false;
        closeAfterReply = &close;
        ok = true;
        for (size_t left = keep_alive_max_count_;
             ok && !close && left > 0 && c.AwaitRequest(ms(keep_alive_timeout_sec_, 0), svr_sock_); --left) {
            bool closed = false;
            ok = process_request(c, left == 1, closed, [&c](httplib::Request&) { c.HeadDone(); });
            close = close || closed || c.HeadFailed();
        }
        closeAfterReply = nullptr;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace Zentro::Glimmark::DevServer
