/*
 * Checks HttpClient against a server process on the loopback interface whose faults the tests set
 * over HTTP. A test posts or downloads through the fixture's client, the outcome arrives on that
 * client's worker thread, and a Waiter hands it to the test thread through a promise. The server
 * and its scratch directory are shared by the whole suite, while the client is new for each test.
 * A fault therefore has to be set before the request it is meant for, and what is left of it is
 * cleared after each test.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>

#include "platform/net/testing/LoopbackProcess.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every wait of these tests ends: a hang fails the test instead of stopping the run.
constexpr auto kBound = 20s;

// Carries one transfer's outcome from the worker thread to the test thread and counts the reports.
// The function from Completion() holds a bare pointer to the Waiter, so the Waiter has to outlive
// the transfer.
class Waiter {
public:
    HttpCompletion Completion() {
        return [this](HttpResult r) {
            // A second report is only counted: setting the promise twice would throw, and a
            // completion must not throw. The count then shows the duplicate to the test.
            ++calls_;
            if (calls_ == 1) promise_.set_value(std::move(r));
        };
    }
    // Works once per Waiter, because a promise gives out its future a single time.
    HttpResult Get() {
        auto f = promise_.get_future();
        // The default timeoutMs of 15000 lies below the 20 s bound, so a stalled transfer with
        // default settings has time to report TimedOut before this wait gives up.
        if (f.wait_for(kBound) != std::future_status::ready) {
            ADD_FAILURE() << "no outcome within the bound";
            return {};
        }
        return f.get();
    }
    int Calls() const { return calls_.load(); }

private:
    std::promise<HttpResult> promise_;
    std::atomic<int> calls_{0};
};

class HttpClientTest : public ::testing::Test {
protected:
    // The process id keeps simultaneous runs apart, and the removal clears what an earlier process
    // with the same id left. The capture folder is made before the server that is told to use it.
    static void SetUpTestSuite() {
        dir_ = new fs::path(fs::temp_directory_path() / ("glim-net-" + std::to_string(::getpid())));
        fs::remove_all(*dir_);
        fs::create_directories(*dir_ / "capture");
        server_ = Testing::LoopbackProcess::Start(
                      GLIM_DEVSERVER, {"--quiet", "--with-parent", "--capture", (*dir_ / "capture").string()})
                      .release();
    }
    // The server goes first, as its capture folder lies inside the directory removed next.
    static void TearDownTestSuite() {
        delete server_;
        fs::remove_all(*dir_);
        delete dir_;
    }
    // Faults live in the shared server, so one that a test did not use up would otherwise hit a
    // request of the next test.
    void TearDown() override { Control("clear", ""); }

    // Cuts the last four characters: an address ending in "/api/" becomes one ending in "/", to
    // which "control/" or "pictures/" can be added.
    static std::string Root() {
        std::string api = server_->Address("center");
        return api.substr(0, api.size() - 4);  // without "api/"
    }
    static std::string Api(const std::string& op) { return server_->Address("center") + op; }

    HttpResult Post(const std::string& url, std::string body, HttpSettings settings = {}, HttpHeaders headers = {}) {
        Waiter w;
        client_.Post(url, std::move(body), headers, settings, w.Completion());
        return w.Get();
    }
    HttpResult Download(const std::string& url, const fs::path& path, HttpSettings settings = {}) {
        Waiter w;
        client_.Download(url, path.string(), settings, w.Completion());
        return w.Get();
    }
    // The body for "fault" has one "target=kind@count" per line, with an optional argument as in
    // "delay:3000". A failed assertion here leaves only this function; the calling test goes on.
    void Control(const std::string& what, const std::string& body) {
        HttpResult r = Post(Root() + "control/" + what, body);
        ASSERT_TRUE(r.ok()) << r.message() << " " << r.body;
    }
    static std::set<std::string> Files(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    }
    // Empties the folder if it exists, so a test can reuse one name for several cases and still
    // check exactly which files a case left.
    fs::path Fresh(const std::string& name) {
        fs::path folder = *dir_ / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }

    static Testing::LoopbackProcess* server_;
    static fs::path* dir_;
    HttpClient client_;
};

Testing::LoopbackProcess* HttpClientTest::server_ = nullptr;
fs::path* HttpClientTest::dir_ = nullptr;

// A file that cannot be opened reads as an empty string, so callers notice it through their checks
// of the content.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(HttpClientTest, PostSendsTheBodyWithOnlyTheAskedHeaders) {
    // Larger than libcurl's threshold for "Expect: 100-continue".
    std::string body = R"({"device":{"time":1}})" + std::string(2000, ' ');
    HttpResult r = Post(Api("GameData/system_url"), body, {},
                        {{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "text/plain"}});
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_NE(r.body.find("\"state\":"), std::string::npos) << r.body;

    // The greatest file name is taken as the newest request, which relies on the server naming its
    // captures in ascending order. Earlier tests may have left captures here too.
    fs::path latest;
    for (const auto& e : fs::directory_iterator(*dir_ / "capture"))
        if (latest.empty() || e.path().filename() > latest.filename()) latest = e.path();
    std::string raw = Slurp(latest);
    // The blank line divides head and body. For "P\r\nA: 1\r\n\r\nB", end is 7: the body starts at
    // 11, and the head keeps 9 characters, including the line break after the last header. The
    // loop below thus finds a line end for every header and stops at 9.
    size_t end = raw.find("\r\n\r\n");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(raw.substr(end + 4), body);
    std::set<std::string> names;
    std::string head = raw.substr(0, end + 2);
    EXPECT_EQ(head.substr(0, head.find("\r\n")), "POST /api/GameData/system_url HTTP/1.1");
    for (size_t at = head.find("\r\n") + 2; at < head.size();) {
        size_t eol = head.find("\r\n", at);
        std::string line = head.substr(at, eol - at);
        names.insert(line.substr(0, line.find(':')));
        if (line.rfind("Content-Type:", 0) == 0) {
            EXPECT_EQ(line, "Content-Type: application/json;charset=utf-8");
        }
        if (line.rfind("Accept:", 0) == 0) {
            EXPECT_EQ(line, "Accept: text/plain");
        }
        at = eol + 2;
    }
    // The whole set is compared, so a header that libcurl adds by itself, such as "Expect", fails
    // the test.
    EXPECT_EQ(names, (std::set<std::string>{"Host", "Content-Length", "Content-Type", "Accept"}));
}

TEST_F(HttpClientTest, FailuresGetOurOwnTexts) {
    int closed = Testing::ClosedLoopbackPort();
    HttpResult refused = Post("http://127.0.0.1:" + std::to_string(closed) + "/api/x", "{}");
    EXPECT_EQ(refused.outcome, HttpOutcome::Refused);
    EXPECT_EQ(refused.message(), "Host unreachable");

    Control("fault", "GameData/system_url=http500@1\nAccount/login=http404@1\nGameData/get_data_version=empty@1");
    HttpResult e500 = Post(Api("GameData/system_url"), "{}");
    EXPECT_EQ(e500.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(e500.httpStatus, 500);
    EXPECT_EQ(e500.message(), "HTTP 500");
    // The server's error page is not passed on; callers get only the status and the text made from
    // it.
    EXPECT_TRUE(e500.body.empty());
    HttpResult e404 = Post(Api("Account/login"), "{}");
    EXPECT_EQ(e404.message(), "HTTP 404");
    HttpResult empty = Post(Api("GameData/get_data_version"), "{}");
    EXPECT_EQ(empty.outcome, HttpOutcome::EmptyBody);
    // The faults were for one request each.
    EXPECT_TRUE(Post(Api("GameData/system_url"), "{}").ok());
}

TEST_F(HttpClientTest, AddressesOtherThanHttpAreNotTried) {
    for (std::string url : {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/api/", "http://"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(HttpClient::IsUsableAddress(url));
        // A refused address must still report through the completion, or Post would wait for the
        // whole bound.
        EXPECT_EQ(Post(url, "{}").outcome, HttpOutcome::BadAddress);
    }
    EXPECT_TRUE(HttpClient::IsUsableAddress("https://example.com/api/"));
    // An http scheme with a malformed rest is refused by libcurl, with the same outcome.
    for (std::string url : {"HTTP://", "http://exa mple.com/api/", "http://:80/api/", "https://[::1/api/"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Post(url, "{}").outcome, HttpOutcome::BadAddress);
    }
}

TEST_F(HttpClientTest, ASlowServerTimesOutAtTheSetTime) {
    Control("fault", "Account/get_acc_data=delay:3000@1");
    HttpSettings s;
    s.timeoutMs = 200;
    auto start = std::chrono::steady_clock::now();
    HttpResult r = Post(Api("Account/get_acc_data"), "{}", s);
    EXPECT_EQ(r.outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(r.message(), "Timed out");
    // 2500 ms lies between the 200 ms time-out and the 3000 ms delay, so a client that waited for
    // the reply would fail here, with some slack for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
}

TEST_F(HttpClientTest, ARepliesOverTheCapFails) {
    Control("fault", "system/system_time=large:4096@1\nAccount/get_user_point=large@1");
    HttpSettings small;
    small.maxReplyBytes = 1024;
    EXPECT_EQ(Post(Api("system/system_time"), "{}", small).outcome, HttpOutcome::TooLarge);
    // The default cap, 32 MiB, against a reply one byte longer.
    HttpResult big = Post(Api("Account/get_user_point"), "{}");
    EXPECT_EQ(big.outcome, HttpOutcome::TooLarge);
    EXPECT_EQ(big.message(), "Reply too large");
    // The part received before the cap was hit is dropped, not handed over as a short reply.
    EXPECT_TRUE(big.body.empty());
}

TEST_F(HttpClientTest, DownloadPutsTheFileInPlaceAndReportsProgress) {
    fs::path folder = Fresh("pictures");
    fs::path target = folder / "a.png";
    {
        // An existing target makes the test cover replacement as well as creation.
        std::ofstream old(target);
        old << "old";
    }
    Waiter w;
    int64_t last = 0;
    // The callback may write `last` on the worker thread. Reading it is sound only after Get(),
    // since the promise orders those writes before the read.
    client_.Download(Root() + "pictures/a.png", target.string(), {}, w.Completion(),
                     [&](int64_t received, int64_t) { last = received; });
    HttpResult r = w.Get();
    ASSERT_TRUE(r.ok()) << r.message();
    std::string bytes = Slurp(target);
    EXPECT_EQ(bytes.rfind("PICTURE a.png\n", 0), 0u);
    EXPECT_GE(bytes.size(), 4096u);
    EXPECT_EQ(last, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(Files(folder), std::set<std::string>{"a.png"});  // no temporary file left
}

TEST_F(HttpClientTest, AFailedDownloadLeavesNoFile) {
    struct Case {
        const char* fault;
        HttpOutcome outcome;
        // Only the last case lowers the cap, to 4096 against a reply of 8192 bytes; the others
        // keep the default so that their own fault decides the outcome.
        size_t cap = HttpSettings{}.maxReplyBytes;
    };
    for (const Case& c :
         {Case{"picture=http404@1", HttpOutcome::HttpError}, Case{"picture=empty@1", HttpOutcome::EmptyBody},
          Case{"picture=cut@1", HttpOutcome::ConnectionLost},
          Case{"picture=large:8192@1", HttpOutcome::TooLarge, 4096}}) {
        SCOPED_TRACE(c.fault);
        fs::path folder = Fresh("failed");
        Control("fault", c.fault);
        HttpSettings s;
        s.maxReplyBytes = c.cap;
        HttpResult r = Download(Root() + "pictures/b.png", folder / "b.png", s);
        EXPECT_EQ(r.outcome, c.outcome) << r.message();
        EXPECT_TRUE(Files(folder).empty());
    }
    // With the parent folder missing, the temporary file beside the target cannot be created
    // either.
    EXPECT_EQ(Download(Root() + "pictures/b.png", *dir_ / "no-such-folder" / "b.png").outcome,
              HttpOutcome::WriteFailed);
}

TEST_F(HttpClientTest, CancellingEndsATransferOnceAndLeavesNoFile) {
    fs::path folder = Fresh("cancelled");
    // The delay keeps the transfer unfinished, so Cancel() arrives before any reply could.
    Control("fault", "picture=delay:3000@1");
    Waiter w;
    auto transfer = client_.Download(Root() + "pictures/c.png", (folder / "c.png").string(), {}, w.Completion());
    transfer->Cancel();
    HttpResult r = w.Get();
    EXPECT_EQ(r.outcome, HttpOutcome::Cancelled);
    // Get() can return while the completion is still on its way out; IsDone() already holds then,
    // because it covers an outcome being reported.
    EXPECT_TRUE(transfer->IsDone());
    transfer->Cancel();  // after the outcome: nothing more
    EXPECT_EQ(w.Calls(), 1);
    EXPECT_TRUE(Files(folder).empty());
}

TEST_F(HttpClientTest, AClientThatEndsCancelsWhatIsStillRunning) {
    Control("fault", "Account/get_user_detail=delay:3000@1");
    // Declared outside the block because the client's destructor runs the completions that write
    // to them.
    Waiter w, again;
    {
        HttpClient other;
        // The completion sends again while the client is ending: that transfer reports too.
        other.Post(Api("Account/get_user_detail"), "{}", {}, {}, [&, first = w.Completion()](HttpResult r) {
            first(std::move(r));
            other.Post(Api("Account/get_user_detail"), "{}", {}, {}, again.Completion());
        });
    }
    EXPECT_EQ(w.Get().outcome, HttpOutcome::Cancelled);
    EXPECT_EQ(w.Calls(), 1);
    EXPECT_EQ(again.Get().outcome, HttpOutcome::Cancelled);
    EXPECT_EQ(again.Calls(), 1);
}

// The worker is held inside a completion, so only the caller's thread can put the second request
// on the wire: a fresh connection to a listener of our own must carry it before the worker is free.
TEST_F(HttpClientTest, ARequestOnANewConnectionLeavesBeforeTheWorkerIsFree) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left 0, so bind picks a free one and getsockname reads it back into `at` for
    // the address below.
    socklen_t size = sizeof at;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // Once listening, the kernel completes connections by itself, so the client can connect and
    // send before accept is called.
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size), 0);

    std::promise<void> held, release;
    // A shared future can be copied, which std::function demands of the lambda that captures it.
    std::shared_future<void> released = release.get_future().share();
    client_.Post(Api("GameData/system_url"), "{}", {}, {}, [&, released](HttpResult) {
        held.set_value();
        released.wait_for(kBound);
    });
    ASSERT_EQ(held.get_future().wait_for(kBound), std::future_status::ready);

    Waiter second;
    client_.Post("http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/fresh", "{}", {}, {},
                 second.Completion());
    std::string received;
    pollfd waiting{listener, POLLIN, 0};
    // The two polls take at most 2 s each, well within the 20 s for which the worker is held, so a
    // request that arrives here was not sent by the worker.
    int peer = ::poll(&waiting, 1, 2000) == 1 ? ::accept(listener, nullptr, nullptr) : -1;
    if (peer >= 0) {
        pollfd readable{peer, POLLIN, 0};
        char buffer[512];
        ssize_t n = ::poll(&readable, 1, 2000) == 1 ? ::recv(peer, buffer, sizeof buffer, 0) : 0;
        if (n > 0) received.assign(buffer, static_cast<size_t>(n));
    }
    // Comes before the checks and whether or not a request arrived: the second outcome needs the
    // worker, and second.Get() below waits for it.
    release.set_value();
    if (peer >= 0) ::close(peer);  // no reply: the second transfer fails, which is all it has to do
    ::close(listener);
    EXPECT_EQ(received.rfind("POST /fresh HTTP/1.1", 0), 0u) << received;
    EXPECT_FALSE(second.Get().ok());
}

}  // namespace
}  // namespace Platform
