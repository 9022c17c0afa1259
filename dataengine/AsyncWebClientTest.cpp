// The transports over real HTTP against the loopback servers: the back-end choice, what each
// back-end reports for each outcome, time-outs, late replies, downloads and the bytes on the wire.
#include "dataengine/AsyncWebClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dataengine/DataText.h"
#include "dataengine/HttpWebClient.h"
#include "dataengine/RoadTestFixture.h"
#include "dataengine/testing/MemoryPersistence.h"
#include "model/data/ReqBase.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using Backend = AsyncWebClient::Backend;

struct Reported {
    // A count instead of a flag, so that a test can also notice a second report.
    int count = 0;
    bool isSuccess = false;
    int32_t webState = -1;
    std::optional<std::string> msg;
    // Starts true and can only be cleared, so a single report from another thread shows even if
    // later ones are on the right thread.
    bool onMainThread = true;
};

// Takes the calling thread as the main one, so call it from the thread that pumps the engine. The
// subscription keeps a reference to `r`, which therefore has to outlive any report, and the fields
// hold the latest outcome heard.
void Watch(AsyncWebClient& wc, Reported& r) {
    auto main = std::this_thread::get_id();
    wc.completedEvent().Subscribe(
        [&r, main](bool ok, int32_t state, const std::optional<std::string>& msg, const std::any&) {
            ++r.count;
            r.isSuccess = ok;
            r.webState = state;
            r.msg = msg;
            r.onMainThread = r.onMainThread && std::this_thread::get_id() == main;
        });
}

class AsyncWebClientTest : public RoadTest {
protected:
    std::string Url(const std::string& op) { return Game() + op; }
    std::string Body() { return ParamHelper::getBaseParam(0); }
    // "system/system_time" needs no player: the game server answers 400 without one, which is a
    // reply all the same.
};

// Runs the bridge and fail-count pairs first, then the case of a bridge whose UI root is gone. The
// back-end is chosen inside postData, so UsedBackend can be read as soon as that call returns,
// before any reply.
TEST_F(AsyncWebClientTest, BackEndFollowsTheBridgeAndAlternatesByFailCount) {
    struct Row {
        bool bridge;
        int32_t failCount;
        Backend expect;
    };
    const Row rows[] = {{true, 0, Backend::EngineRequest},    {true, 1, Backend::PolledWebClient},
                        {true, 2, Backend::EngineRequest},    {true, 3, Backend::PolledWebClient},
                        {false, 0, Backend::WorkerWebClient}, {false, 1, Backend::WorkerWebClient}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.bridge << " " << row.failCount);
        pm()->ViewSystem(row.bridge ? &views : nullptr);
        // A new client for each row, because a client reports only one outcome in its life.
        AsyncWebClient wc;
        wc.setFailCount(row.failCount);
        Reported r;
        Watch(wc, r);
        wc.postData(Url("system/system_time"), Body());
        EXPECT_EQ(wc.UsedBackend(), row.expect);
        ASSERT_TRUE(PumpUntil([&] { return r.count > 0; }));
        EXPECT_TRUE(r.isSuccess);
        EXPECT_TRUE(r.onMainThread);  // back-end C too: its completion went through the queue
        EXPECT_EQ(r.count, 1);
    }
    // Without a UI root the bridge cannot run routines: C.
    views.DestroyRoot();
    stepper.Step();
    AsyncWebClient wc;
    Reported r;
    Watch(wc, r);
    wc.postData(Url("system/system_time"), Body());
    EXPECT_EQ(wc.UsedBackend(), Backend::WorkerWebClient);
    // The root's drain is gone with it; a headless run pumps the queue itself.
    for (int i = 0; i < 1000 && r.count == 0; ++i) {
        stepper.GetEngine().MainThread().Drain();
        // A thousand rounds of at least 2 ms give the server two seconds or more to answer before
        // the check on the count fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(r.count, 1);
}

// A post's own completion hears the one outcome before the event's subscribers, on each back-end,
// for a reply and for our time-out alike.
TEST_F(AsyncWebClientTest, ThePostsOwnCompletionHearsTheOutcomeOnceAndFirst) {
    struct Row {
        bool bridge;
        int32_t failCount;
        const char* fault;  // on system/system_time; empty: none
        bool isSuccess;
    };
    const Row rows[] = {
        {true, 0, "", true}, {true, 1, "", true}, {false, 0, "", true}, {false, 0, "delay:400@1", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.bridge << " " << row.failCount << " " << row.fault);
        pm()->ViewSystem(row.bridge ? &views : nullptr);
        if (*row.fault) Fault(std::string("system/system_time=") + row.fault);
        // Zero keeps the default, since the constructor accepts only positive values. The delayed
        // row gets 150 ms against a 400 ms delay, so our timer decides its outcome.
        AsyncWebClient wc(*row.fault ? 150 : 0);
        wc.setFailCount(row.failCount);
        std::vector<std::string> heard;
        wc.completedEvent().Subscribe(
            [&heard](bool, int32_t, const std::optional<std::string>&, const std::any&) { heard.push_back("event"); });
        // Starts as the opposite of the expected value, so the last check also fails if the post's
        // handler never sets it.
        bool ok = !row.isSuccess;
        wc.postData(Url("system/system_time"), Body(),
                    [&heard, &ok](bool isSuccess, int32_t, const std::optional<std::string>&, const std::any&) {
                        heard.push_back("post");
                        ok = isSuccess;
                    });
        ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
        PumpUntil([] { return false; }, 30);  // room for a second report, which must not come
        // One comparison covers both count and order: a second report would add entries, and a
        // swapped order would reverse them.
        EXPECT_EQ(heard, (std::vector<std::string>{"post", "event"}));
        EXPECT_EQ(ok, row.isSuccess);
    }
}

// A post's arrival hook hears the reply text once, off the main thread and before the completion;
// a failed transfer never reaches it.
TEST_F(AsyncWebClientTest, TheArrivalHookHearsTheReplyTextWhereTheTransferEnds) {
    // Nothing listens on this port, so the connection fails and there is no reply text for the
    // hook to hear.
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(Platform::Testing::ClosedLoopbackPort()) + "/api/system/system_time";
    struct Row {
        bool bridge;
        int32_t failCount;
        bool useRefused;
    };
    const Row rows[] = {{true, 0, false}, {true, 1, false}, {false, 0, false}, {false, 0, true}};
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.bridge << " " << row.failCount << " " << row.useRefused);
        pm()->ViewSystem(row.bridge ? &views : nullptr);
        AsyncWebClient wc;
        wc.setFailCount(row.failCount);
        // The hook runs on the transfer's thread and the completion on the main one, so the list
        // they share is guarded.
        std::mutex mutex;
        std::vector<std::string> arrived;
        bool offMain = true;
        std::optional<std::string> reported;
        bool done = false;
        wc.postData(
            row.useRefused ? refused : Url("system/system_time"), Body(),
            [&](bool, int32_t, const std::optional<std::string>& msg, const std::any&) {
                std::lock_guard lock(mutex);
                // Checked inside the completion because only there does an entry already in the
                // list prove that the hook ran first. A refused connection must leave the list
                // empty.
                EXPECT_EQ(arrived.size(), row.useRefused ? 0u : 1u) << "the hook runs before the completion";
                reported = msg;
                done = true;
            },
            [&](const std::string& text) {
                std::lock_guard lock(mutex);
                arrived.push_back(text);
                offMain = offMain && std::this_thread::get_id() != mainThread;
            });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        std::lock_guard lock(mutex);
        if (row.useRefused) {
            EXPECT_TRUE(arrived.empty());
        } else {
            ASSERT_EQ(arrived.size(), 1u);
            // For a reply the reported message is the reply text itself, so both listeners must
            // have received the same string.
            EXPECT_EQ(std::optional<std::string>(arrived[0]), reported);
            EXPECT_TRUE(offMain);
        }
    }
}

// The outcome table of AsyncWebClient.h, row by row, on each back-end.
TEST_F(AsyncWebClientTest, EachBackEndReportsEachOutcomeAsTabled) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(Platform::Testing::ClosedLoopbackPort()) + "/api/system/system_time";
    struct Row {
        const char* name;
        const char* fault;  // on system/system_time; empty: none
        bool useRefused;
        Backend backend;
        bool isSuccess;
        int32_t webState;
        std::optional<std::string> msg;
    };
    // Stands for no message at all, which is not the same as the empty text that back-end A
    // reports for an empty body.
    const std::optional<std::string> none;
    const Row rows[] = {
        {"refused A", "", true, Backend::EngineRequest, false, 0, "Host unreachable"},
        {"refused B", "", true, Backend::PolledWebClient, false, 2, "Host unreachable"},
        {"refused C", "", true, Backend::WorkerWebClient, false, 2, "Host unreachable"},
        {"500 A", "http500", false, Backend::EngineRequest, false, 0, "HTTP 500"},
        {"404 B", "http404", false, Backend::PolledWebClient, false, 7, "HTTP 404"},
        {"500 C", "http500", false, Backend::WorkerWebClient, false, 7, "HTTP 500"},
        {"empty A", "empty", false, Backend::EngineRequest, true, 0, ""},
        {"empty B", "empty", false, Backend::PolledWebClient, false, 0, none},
        {"empty C", "empty", false, Backend::WorkerWebClient, false, 0, none},
        {"cap A", "large", false, Backend::EngineRequest, false, 0, "Reply too large"},
        {"cap C", "large", false, Backend::WorkerWebClient, false, 17, "Reply too large"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, a fault set for one row could still be in force for the next, including
        // rows that want none.
        ClearFaults();
        if (*row.fault) Fault(std::string("system/system_time=") + row.fault);
        pm()->ViewSystem(row.backend == Backend::WorkerWebClient ? nullptr : &views);
        AsyncWebClient wc;
        // Fail count 1 is odd and selects B, while 0 selects A. For C the number does not matter,
        // as the missing bridge decides first.
        wc.setFailCount(row.backend == Backend::PolledWebClient ? 1 : 0);
        Reported r;
        Watch(wc, r);
        wc.postData(row.useRefused ? refused : Url("system/system_time"), Body());
        // Checked before waiting, because the same fault is reported differently by each kind: a
        // refused connection has state 0 on A but 2 on B and C. A wrong choice would otherwise
        // show up as a puzzling wrong state.
        ASSERT_EQ(wc.UsedBackend(), row.backend);
        ASSERT_TRUE(PumpUntil([&] { return r.count > 0; }));
        EXPECT_EQ(r.isSuccess, row.isSuccess);
        EXPECT_EQ(r.webState, row.webState);
        EXPECT_EQ(r.msg, row.msg);
    }
}

// Two different limits can end a slow request, and the state tells them apart: 14 for the web
// client's own and 6 for our timer. Each part of the test arranges for one of them to come first.
TEST_F(AsyncWebClientTest, WebClientsOwnTimeOutAndOurTimer) {
    // The web client's own time-out (1 s here) ends a slow request before ours.
    HttpWebClient::HttpTimeOut = 1;
    Fault("system/system_time=delay:1800@1");
    {
        // Our timer is put at 600000 ms, far out of reach, and the odd fail count below picks B,
        // whose web client gives up after 1 s, before the 1.8 s delay is over.
        AsyncWebClient wc(600000);
        wc.setFailCount(1);
        Reported r;
        Watch(wc, r);
        wc.postData(Url("system/system_time"), Body());
        ASSERT_TRUE(PumpUntil([&] { return r.count > 0; }));
        EXPECT_EQ(r.webState, 14);
        EXPECT_EQ(r.msg, std::optional<std::string>("Timed out"));
    }
    // The setting is shared by all web clients, so it goes back to 12 s before anything else runs.
    HttpWebClient::HttpTimeOut = 12;

    // Our timer on the bridge (manual clock): failure 6 without a message, on A and B alike.
    for (int32_t failCount : {0, 1}) {
        SCOPED_TRACE(failCount);
        // Requests seen so far are counted first, so that the wait below is for this round's
        // request and not for an earlier one.
        size_t seen = Seen("system/system_time");
        Fault("system/system_time=delay:500@1");
        AsyncWebClient wc;
        wc.setFailCount(failCount);
        Reported r;
        Watch(wc, r);
        wc.postData(Url("system/system_time"), Body());
        // The request has to reach the server before the clock is moved. Otherwise the time-out
        // could strike before the transfer had begun, and the test would not show a running one
        // being cut off.
        ASSERT_TRUE(WaitUntilSeen("system/system_time", seen + 1));
        // Just past the default of 15000 ms. The clock is moved by hand, so this does not take 15
        // real seconds.
        SkipSeconds(15.1);
        EXPECT_EQ(r.count, 1);
        EXPECT_FALSE(r.isSuccess);
        EXPECT_EQ(r.webState, 6);
        EXPECT_EQ(r.msg, std::nullopt);
        EXPECT_TRUE(wc.isTimeOut());
    }
}

TEST_F(AsyncWebClientTest, LateReplyAfterOurTimeOutIsIgnored) {
    // Without a bridge the post goes to back-end C, whose timer is our own and whose replies pass
    // through the main-thread queue, where a late one has to be dropped.
    pm()->ViewSystem(nullptr);
    Fault("system/system_time=delay:400@1");
    // The timer strikes at 150 ms, well before the delayed answer at 400 ms.
    AsyncWebClient wc(150);
    Reported r;
    Watch(wc, r);
    wc.postData(Url("system/system_time"), Body());
    ASSERT_TRUE(PumpUntil([&] { return r.count > 0; }));
    EXPECT_EQ(r.webState, 6);
    // Long enough for the server's answer to have come, had the transfer not been cancelled.
    PumpUntil([] { return false; }, 400);
    EXPECT_EQ(r.count, 1);
    EXPECT_FALSE(r.isSuccess);
}

// Covers success, an HTTP error and a transfer cut short, each with and without the bridge, plus
// an empty body on C. Besides the outcome, it checks what is left on disk after each row.
TEST_F(AsyncWebClientTest, DownloadsLeaveAFileOnlyOnSuccess) {
    MemoryPersistence store;
    const std::string picture = CenterRoot() + "pictures/hero.png";
    struct Row {
        const char* name;
        const char* fault;  // on "picture"
        bool bridge;
        bool ok;
    };
    const Row rows[] = {{"ok A", "", true, true},          {"ok C", "", false, true},
                        {"404 A", "http404", true, false}, {"404 C", "http404", false, false},
                        {"cut A", "cut", true, false},     {"cut C", "cut", false, false},
                        {"empty C", "empty", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearFaults();
        if (*row.fault) Fault(std::string("picture=") + row.fault);
        pm()->ViewSystem(row.bridge ? &views : nullptr);
        std::string path = *store.getFileNameByUrl(picture);
        // A file left by an earlier row would make a failed download look as if it had produced
        // one.
        std::filesystem::remove(path);
        AsyncWebClient wc;
        Reported r;
        bool fileBeforeReport = false;
        // Looks for the file during the report itself, because a listener may want to open it
        // right there; finding it some time later would not be enough.
        wc.completedEvent().Subscribe([&](bool, int32_t, const std::optional<std::string>&, const std::any&) {
            fileBeforeReport = std::filesystem::exists(path);
        });
        Watch(wc, r);
        wc.downLoadFile(picture, path);
        ASSERT_TRUE(PumpUntil([&] { return r.count > 0; }));
        EXPECT_EQ(r.isSuccess, row.ok);
        EXPECT_EQ(store.checkFileByUrl(picture), row.ok);
        if (row.ok) {
            EXPECT_TRUE(fileBeforeReport);
            // On success the message is the address that was asked for, not the path of the file.
            EXPECT_EQ(r.msg, std::optional<std::string>(picture));
        }
        // No temporary file is left beside it either.
        for (const auto& e : std::filesystem::directory_iterator(store.Folder()))
            EXPECT_EQ(e.path().string(), path) << "left behind";
    }
}

TEST_F(AsyncWebClientTest, DownloadTimeOutWithoutTheBridgeCancelsIt) {
    MemoryPersistence store;
    pm()->ViewSystem(nullptr);
    const std::string picture = CenterRoot() + "pictures/slow.png";
    Fault("picture=delay:900@1");
    std::string path = *store.getFileNameByUrl(picture);
    // A download's limit is 3 * 100 = 300 ms here, which passes before the 900 ms delay does, so
    // our timer ends it.
    AsyncWebClient wc(100);  // downloads get three times the post time-out
    Reported r;
    Watch(wc, r);
    wc.downLoadFile(picture, path);
    ASSERT_TRUE(PumpUntil([&] { return r.count > 0; }));
    EXPECT_EQ(r.webState, 6);
    PumpUntil([] { return false; }, 500);  // past the server's answer
    EXPECT_EQ(r.count, 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Looking at the whole folder also catches a partial file stored under another name.
    EXPECT_TRUE(std::filesystem::is_empty(store.Folder()));
}

// Posts once to a server process that records the raw request, then checks the recorded request
// line, header names and body against what was sent. It does not use the RoadTest fixture, so it
// creates its own server, stepper and view system.
TEST(AsyncWebClientCaptureTest, TheCapturedRequestIsWhatWasSent) {
    Platform::EngineLog::SetEcho(false);
    // The process id keeps test runs side by side out of each other's folder. The removal on the
    // next line clears what an earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("glim-capture-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto server = Platform::Testing::LoopbackProcess::Start(GLIM_DEVSERVER,
                                                            {"--quiet", "--with-parent", "--capture", dir.string()});
    Platform::HeadlessStepper stepper;
    HeadlessViewSystem views(stepper.GetEngine());
    ParamHelper::ClientDeviceId = 4242;
    auto payload = std::make_shared<Model::UserData>();
    payload->accountId(77);
    payload->serverId(1);
    // A name outside ASCII, so that the check also covers how such text survives encoding, sending
    // and decoding.
    payload->nickName("名字");
    std::string body = ParamHelper::getObjectParam(payload);
    // This id is shared state and is needed only while the body is built, so it is reset at once
    // and later tests do not inherit 4242.
    ParamHelper::ClientDeviceId = 0;

    AsyncWebClient wc;  // no bridge registered: C
    Reported r;
    Watch(wc, r);
    wc.postData(server->Address("center") + "Account/login_user_server", body);
    for (int i = 0; i < 2000 && r.count == 0; ++i) {
        // On back-end C the outcome waits in the main-thread queue, so the engine has to be
        // stepped for it to be heard. At 2 ms or more per round, 2000 rounds allow at least four
        // seconds.
        stepper.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(r.count, 1);
    server.reset();

    std::ifstream in(dir / "000001.http", std::ios::binary);
    ASSERT_TRUE(in);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty line ends the headers. The offset of 4 used below skips the two line breaks found
    // here, so that what follows is exactly the body.
    size_t split = raw.find("\r\n\r\n");
    ASSERT_NE(split, std::string::npos);
    std::string head = raw.substr(0, split);
    EXPECT_EQ(raw.substr(split + 4), body);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test, and the result is 0 when it holds.
    EXPECT_EQ(head.rfind("POST /api/Account/login_user_server HTTP/1.1\r\n", 0), 0u) << head;
    // Our two headers, libcurl's Host and Content-Length, and nothing else.
    std::vector<std::string> names;
    // `at` stands on the line break before a header, so at + 2 is the header's first character.
    // Starting from the first break passes over the request line. The last header has no break
    // after it: `next` is then npos, its line runs to the end of the text, and the loop stops.
    for (size_t at = head.find("\r\n"); at != std::string::npos;) {
        size_t next = head.find("\r\n", at + 2);
        std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        names.push_back(line.substr(0, line.find(':')));
        if (line.starts_with("Content-Type")) {
            EXPECT_EQ(line, "Content-Type: application/json;charset=utf-8");
        }
        if (line.starts_with("Accept")) {
            EXPECT_EQ(line, "Accept: text/plain");
        }
        at = next;
    }
    // Sorting makes the check independent of the order in which the headers were sent. Comparing
    // the whole list then fails on a missing, an extra or a repeated header.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Accept", "Content-Length", "Content-Type", "Host"}));
    // The data text decodes to the payload that was sent.
    auto env = Model::LitConverter::ToObject<Model::Ptr<Model::ReqBase>>(raw.substr(split + 4));
    // The body was compared above only in its encoded form. Decoding it shows the actual content,
    // and the exact text also fixes the order of the fields.
    EXPECT_EQ(DataText::Decode(env->data()), R"({"accountId":77,"serverId":1,"nickName":"名字"})");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
