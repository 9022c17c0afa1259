// What one client may take of the loopback servers' HTTP front: the body cap holds for the decoded
// body whatever the transfer form, a head must arrive in time and within its size, and slow clients
// hold no thread that others need. Every exchange is bounded by socket time-outs.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/codec/Gzip.h"
#include "tools/devserver/BoundedHttpServer.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace std::chrono_literals;

// A loopback connection with send and receive time-outs, so no test waits without bound.
class RawClient {
public:
    explicit RawClient(int port, std::chrono::milliseconds timeout = 5s) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval tv{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~RawClient() { ::close(fd_); }
    bool Connected() const { return connected_; }

    // False once the server stopped taking bytes (it refused the request and closed).
    bool Send(const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    void EndSending() { ::shutdown(fd_, SHUT_WR); }
    // Everything until the server closes; `closed` is false when the receive time-out ended it.
    std::string ReadAll(bool* closed = nullptr) {
        std::string in;
        char buf[4096];
        ssize_t n;
        while ((n = ::recv(fd_, buf, sizeof buf, 0)) > 0) in.append(buf, static_cast<size_t>(n));
        if (closed) *closed = n == 0 || (n < 0 && errno == ECONNRESET);
        return in;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

std::string StatusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }
std::string BodyOf(const std::string& reply) {
    size_t at = reply.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : reply.substr(at + 4);
}

std::string Chunked(const std::string& body, size_t piece) {
    std::string out;
    char size[32];
    for (size_t at = 0; at < body.size(); at += piece) {
        const std::string part = body.substr(at, piece);
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        out += size + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

std::string Gzip(const std::string& bytes) {
    std::string out;
    Platform::GzipCompress(bytes, 9, out);
    return out;
}

class BoundedHttpServerTest : public ::testing::Test {
protected:
    void Start(HttpLimits limits) {
        server_ = std::make_unique<BoundedHttpServer>(limits);
        server_->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::to_string(req.body.size()) + ":" + req.body.substr(0, 8), "text/plain");
        });
        server_->Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
        server_->set_keep_alive_timeout(1);
        port_ = server_->Bind("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 400 && !server_->is_running(); ++i) std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(server_->is_running());
    }
    void TearDown() override {
        if (!server_) return;
        server_->stop();
        thread_.join();
    }
    // One request on its own connection; the whole reply.
    std::string Exchange(const std::string& head, const std::string& body = {}, bool endSending = false) {
        RawClient c(port_);
        EXPECT_TRUE(c.Connected());
        if (c.Send(head + "\r\n" + body) && endSending) c.EndSending();
        return c.ReadAll();
    }

    std::unique_ptr<BoundedHttpServer> server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(BoundedHttpServerTest, TheBodyCapHoldsForTheDecodedBodyInEveryTransferForm) {
    HttpLimits limits;
    limits.maxBodyBytes = 1000;
    Start(limits);
    const std::string fits(1000, 'a');
    const std::string over(1001, 'b');
    const std::string huge(200000, 'c');  // its gzip stream is some 200 bytes
    const std::string post = "POST /echo HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    auto length = [](const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n"; };
    struct Case {
        const char* name;
        std::string head;
        std::string body;
        bool endSending;
        const char* status;
        const char* echoed;  // the start of the body the handler saw, when taken
    };
    const std::vector<Case> cases = {
        {"length at the cap", post + length(fits), fits, false, "HTTP/1.1 200 OK", "1000:aaaaaaaa"},
        {"length past the cap", post + length(over), over, false, "HTTP/1.1 413 Payload Too Large", nullptr},
        {"chunks at the cap", post + "Transfer-Encoding: chunked\r\n", Chunked(fits, 300), false, "HTTP/1.1 200 OK",
         "1000:aaaaaaaa"},
        {"chunks past the cap", post + "Transfer-Encoding: chunked\r\n", Chunked(over, 300), false,
         "HTTP/1.1 413 Payload Too Large", nullptr},
        {"gzip at the cap", post + "Content-Encoding: gzip\r\n" + length(Gzip(fits)), Gzip(fits), false,
         "HTTP/1.1 200 OK", "1000:aaaaaaaa"},
        {"gzip past the cap", post + "Content-Encoding: gzip\r\n" + length(Gzip(huge)), Gzip(huge), false,
         "HTTP/1.1 413 Payload Too Large", nullptr},
        {"gzip in chunks past the cap", post + "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n",
         Chunked(Gzip(huge), 50), false, "HTTP/1.1 413 Payload Too Large", nullptr},
        // What follows a head with neither is the next request, never a body read until the end.
        {"neither a length nor chunks: no body", post, over, true, "HTTP/1.1 200 OK", "0:"},
        {"no body, the client awaiting the reply", post, "", false, "HTTP/1.1 200 OK", "0:"},
        {"damaged gzip", post + "Content-Encoding: gzip\r\n" + length(fits), fits, false, "HTTP/1.1 400 Bad Request",
         nullptr},
        {"a path no route takes", "POST /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + length(fits), fits,
         false, "HTTP/1.1 404 Not Found", nullptr},
        {"a path no route takes, past the cap", "POST /nowhere HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n",
         Chunked(huge, 4096), false, "HTTP/1.1 413 Payload Too Large", nullptr},
        {"another method with a body", "PUT /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n",
         Chunked(huge, 4096), false, "HTTP/1.1 405 Method Not Allowed", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reply = Exchange(c.head, c.body, c.endSending);
        EXPECT_EQ(StatusLine(reply), c.status);
        if (c.echoed) {
            EXPECT_EQ(BodyOf(reply), c.echoed);
        }
    }
}

TEST_F(BoundedHttpServerTest, AHeadMustArriveInTimeAndWithinItsSize) {
    HttpLimits limits;
    limits.headTimeout = 300ms;
    limits.maxHeadBytes = 4096;
    Start(limits);
    // A head that trickles in, one line every 100 ms, is cut off at its deadline: the server
    // closes the connection while the client is still sending.
    RawClient slow(port_);
    ASSERT_TRUE(slow.Send("GET /ping HTTP/1.1\r\n"));
    bool stillSending = true;
    for (int i = 0; i < 30 && stillSending; ++i) {
        std::this_thread::sleep_for(100ms);
        stillSending = slow.Send("X-Slow: " + std::to_string(i) + "\r\n");
    }
    EXPECT_FALSE(stillSending);
    EXPECT_EQ(slow.ReadAll().find("pong"), std::string::npos);

    const std::string longHeader = "X-Long: " + std::string(5000, 'x') + "\r\n";
    EXPECT_EQ(StatusLine(Exchange("GET /ping HTTP/1.1\r\nConnection: close\r\n" + longHeader)), "HTTP/1.1 400 Bad Request");
    const std::string shortHeader = "X-Short: " + std::string(3000, 'x') + "\r\n";
    EXPECT_EQ(BodyOf(Exchange("GET /ping HTTP/1.1\r\nConnection: close\r\n" + shortHeader)), "pong");
}

TEST_F(BoundedHttpServerTest, SlowClientsDoNotHoldUpOthers) {
    Start(HttpLimits{});  // the ordinary 10 s head limit: none of them runs out during the test
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawClient>(port_));
        ASSERT_TRUE(slow.back()->Send("POST /echo HTTP/1.1\r\nX-Slow: 1\r\n"));
    }
    for (int round = 0; round < 3; ++round) {
        RawClient c(port_, 3s);
        ASSERT_TRUE(c.Send("GET /ping HTTP/1.1\r\nConnection: close\r\n\r\n"));
        EXPECT_EQ(BodyOf(c.ReadAll()), "pong") << "round " << round;
        for (auto& s : slow) s->Send("X-Slow: 1\r\n");
    }
}

TEST_F(BoundedHttpServerTest, AConnectionPastTheLimitIsClosedAtOnce) {
    HttpLimits limits;
    limits.maxConnections = 3;
    Start(limits);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawClient>(port_));
        ASSERT_TRUE(held.back()->Send("GET /ping HTTP/1.1\r\n"));  // a head not yet ended
    }
    // Once the three are being served, a fourth is closed without a reply. On a loaded machine the
    // three may take a while to reach their threads: until then a fourth is still served.
    bool refused = false;
    for (int i = 0; i < 50 && !refused; ++i) {
        std::this_thread::sleep_for(100ms);
        RawClient extra(port_, 3s);
        bool closed = false;
        extra.Send("GET /ping HTTP/1.1\r\nConnection: close\r\n\r\n");
        refused = extra.ReadAll(&closed).empty() && closed;
    }
    EXPECT_TRUE(refused);
    held.clear();
    for (int i = 0; i < 100 && BodyOf(Exchange("GET /ping HTTP/1.1\r\nConnection: close\r\n")) != "pong"; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(BodyOf(Exchange("GET /ping HTTP/1.1\r\nConnection: close\r\n")), "pong");
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
