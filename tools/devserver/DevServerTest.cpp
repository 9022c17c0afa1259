// A SIGTERM that arrives the moment the servers print "ready" (their loops not yet running) still
// ends the program. Such a stop is what a dying test process sends (--with-parent). A capture
// folder that takes no files is refused at the start, not found empty at the end. And the request
// log stays bounded while its counts stay whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "dataengine/ParamHelper.h"
#include "model/account/LoginInfo.h"
#include "model/account/RespCommonObject.h"
#include "model/data/GameVersion.h"
#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "platform/net/testing/ProgramRun.h"
#include "tools/devserver/DevServer.h"

namespace {

TEST(DevServerMainTest, TermRightAtReadyEndsIt) {
    int hung = 0;
    // The signal has to land in the short time before the loops run, which a single round could
    // easily miss.
    for (int i = 0; i < 30; ++i) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        // The child sends its standard output into the pipe and becomes the server program. If
        // that cannot be started, _exit leaves without running the exit handlers copied from the
        // test process.
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::execl(GLIM_DEVSERVER, GLIM_DEVSERVER, "--quiet", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string out;
        char buf[256];
        // A read may end in the middle of the word, so the search goes over all the text so far.
        // If the child dies early, read returns 0 and the loop ends; that works because the parent
        // has closed its own copy of the write end.
        for (ssize_t n; out.find("ready\n") == std::string::npos && (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);
        ::kill(pid, SIGTERM);
        int status = 0;
        bool ended = false;
        // Polls 300 times at 10 ms, about 3 s in all. With WNOHANG waitpid returns 0 while the
        // child still runs.
        for (int k = 0; k < 300 && !ended; ++k) {
            ended = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) ::usleep(10000);
        }
        if (!ended) {
            // A hung child is killed and waited for, so it neither lives on nor stays a zombie,
            // and the remaining rounds still run.
            ++hung;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        } else {
            // The program has to handle the signal and exit with 0. Dying of the signal would make
            // WIFEXITED false.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
    }
    EXPECT_EQ(hung, 0) << "servers that ignored a SIGTERM for 3 s";
}

using Platform::Testing::ProgramRun;

ProgramRun RunDevServer(const std::string& args) { return Platform::Testing::RunProgram(GLIM_DEVSERVER, args, 20); }

TEST(DevServerMainTest, TheHelpAndEachBadArgument) {
    const ProgramRun help = RunDevServer("--help");
    EXPECT_EQ(help.exitCode, 0);
    // The help has to name every option, fault kind and control route listed here, so one that is
    // renamed needs a change in this list too.
    for (const char* part : {"usage: devserver", "--center-port", "--game-port", "--design", "--capture", "--fixed-time",
                             "--fault", "--user", "--log-entries", "--quiet", "--with-parent", "@COUNT", "delay:MS",
                             "http404", "http500", "empty", "notjson", "error:T", "state:N", "norecord", "large[:BYTES]",
                             "cut", "/control/fault", "/control/clear", "/control/reset", "/control/design", "/control/login", "/control/time",
                             "/control/system-url", "/control/points", "/control/check-code", "/control/log?counts",
                             "/control/ping", "2 bad arguments"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
    EXPECT_EQ(help.output.find("game http://"), std::string::npos) << "--help started the servers";

    struct Case {
        const char* args;
        const char* says;
    };
    // A bad argument has to give exit code 2, its own message and the usage text, and the servers
    // must not start. The message expected for a bad user is the one DevServer's constructor
    // throws.
    const Case cases[] = {
        {"--bogus", "unknown argument --bogus"},
        {"--game-port 70000", "a port is a number from 0 to 65535"},
        {"--center-port x", "a port is a number"},
        {"--log-entries -1", "--log-entries needs a count"},
        {"--fixed-time ''", "--fixed-time needs milliseconds"},
        {"--design", "--design needs a value"},
        {"--fault Shop/buy_item=slow",
         "the kinds are delay, http404, http500, empty, notjson, error, state, norecord, large, cut"},
        {"--fault Shop/buy_item=delay", "delay needs milliseconds"},
        {"--fault nokind", "a fault is <operation>=<kind>"},
        {"--user nopassword", "a user is name:password"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunDevServer(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find("usage: devserver"), std::string::npos) << c.args;
        EXPECT_EQ(r.output.find("game http://"), std::string::npos) << c.args;
    }
}

}  // namespace

namespace Zentro::Glimmark::DevServer {
namespace {

TEST(DevServerCapture, AFolderThatTakesNoFilesIsRefused) {
    // /proc stands for a read-only folder: the tests may run as root, whom modes do not stop.
    DevServerOptions o;
    o.quiet = true;
    o.captureDir = "/proc";
    // The folder exists, so creating it succeeds; it is the probe file that fails and makes the
    // constructor throw.
    EXPECT_THROW(DevServer server(o), std::runtime_error);
}

TEST(DevServerCapture, AMissingFolderIsMadeAndLeftEmpty) {
    // The process number keeps test runs at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("glim-capture-probe-" + std::to_string(::getpid()));
    DevServerOptions o;
    o.quiet = true;
    // Neither of the two levels exists yet, so both have to be made.
    o.captureDir = (dir / "deeper").string();
    // The server is only constructed and destroyed, never run. The folder is empty afterwards only
    // if the constructor removed its probe file.
    EXPECT_NO_THROW(DevServer server(o));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "deeper"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer

namespace Zentro::Glimmark::DevServer {
namespace {

// The servers run in this process; requests go over the loopback with httplib's client.
class InProcessServer {
public:
    // The comma expression sets quiet before o is moved, so it overrides whatever the caller
    // chose.
    explicit InProcessServer(DevServerOptions o) : server_((o.quiet = true, std::move(o))) {
        // The constructor has already bound both ports, so the port numbers are valid as soon as
        // this object exists.
        thread_ = std::thread([this] { server_.Run(); });
    }
    // Stop has to come before the join, since Run does not return without it. server_ is destroyed
    // only after this body, when its thread has ended.
    ~InProcessServer() {
        server_.Stop();
        thread_.join();
    }
    httplib::Client Game() { return Client(server_.GamePort()); }
    httplib::Client Center() { return Client(server_.CenterPort()); }

private:
    // The time limits make a server that does not answer fail the test instead of blocking it.
    // Each call gives a new client with a connection of its own.
    static httplib::Client Client(int port) {
        httplib::Client c("127.0.0.1", port);
        c.set_connection_timeout(5);
        c.set_read_timeout(5);
        return c;
    }

    // Declared before thread_, so it is built first and destroyed last; the thread uses it.
    DevServer server_;
    std::thread thread_;
};

TEST(DevServerCapture, AFolderWithCapturesContinuesTheirNumbering) {
    const auto dir = std::filesystem::temp_directory_path() / ("glim-capture-again-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Only the first two names count, and the higher one, 7, decides. If "12x.http" were taken as
    // 12, the next capture would be 13.
    for (const char* name : {"000007.http", "000002.http", "notes.txt", "12x.http"})
        std::ofstream(dir / name) << "earlier";
    {
        // The inner block ends the server before the folder is looked at, so both captures are
        // written and closed by then.
        DevServerOptions o;
        o.captureDir = dir.string();
        InProcessServer s(o);
        auto c = s.Game();
        // An almost empty body is enough, because the capture is made before the body is decoded.
        // The requests are numbers 1 and 2, which after 7 gives 8 and 9.
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(c.Post("/api/system/system_time", "{}", "application/json"));
    }
    std::ifstream earlier(dir / "000007.http");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");
    EXPECT_TRUE(std::filesystem::exists(dir / "000008.http"));
    EXPECT_TRUE(std::filesystem::exists(dir / "000009.http"));
    // This file would exist if the numbering had started again at 1.
    EXPECT_FALSE(std::filesystem::exists(dir / "000001.http"));
    std::filesystem::remove_all(dir);
}

TEST(DevServerLog, KeepsTheLastEntriesAndCountsEveryRequestByOperation) {
    DevServerOptions o;
    // Three requests into a log of two leave numbers 2 and 3, so the second entry kept is number
    // 3.
    o.logEntries = 2;
    o.limits.maxBodyBytes = 64;
    InProcessServer s(o);
    auto c = s.Game();
    for (int i = 0; i < 3; ++i) {
        auto r = c.Post("/api/system/system_time", "{}", "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    // One byte above the limit of 64 set above.
    auto large = c.Post("/api/system/system_time", std::string(65, ' '), "application/json");
    ASSERT_TRUE(large);
    EXPECT_EQ(large->status, 413);  // refused before it reaches the log

    auto log = c.Get("/control/log");
    ASSERT_TRUE(log);
    Model::JsonData entries = Model::LitConverter::ToObject(log->body);
    ASSERT_EQ(entries.Count(), 2u);
    EXPECT_EQ(entries[1]["seq"].GetInt(), 3);
    auto counts = c.Get("/control/log?counts");
    ASSERT_TRUE(counts);
    // The whole text is compared, so it also shows that neither the refused request nor the reads
    // of the log itself were counted.
    EXPECT_EQ(counts->body, "{\"system/system_time\":3}");
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer

namespace Zentro::Glimmark::DevServer {
namespace {

TEST(DevServerControl, ALoginSettingHoldsUntilClearAndABadOneChangesNothing) {
    InProcessServer s({});
    auto c = s.Center();
    const std::string guest = DataEngine::ParamHelper::getObjectParam(std::make_shared<Model::GameUser>());
    // Logs in anew on each call and returns the notice from the reply. A missing reply becomes a
    // text of its own, so that a failed comparison shows it.
    auto notify = [&] {
        auto r = c.Post("/api/Account/login", guest, "application/json");
        if (!r) return std::string("no reply");
        auto info = Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::RespCommonObject<Model::Ptr<Model::LoginInfo>>>>(
            r->body, true);
        return info->obj()->notify();
    };
    auto set = c.Post("/control/login", R"({"notify":"Welcome"})", "application/json");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200);
    EXPECT_EQ(notify(), "Welcome");
    EXPECT_EQ(notify(), "Welcome") << "every later login, not the next one";

    // The notice in this body is valid by itself; the unknown key has to make the whole body fail,
    // so "Bye" must not show up in the next login.
    auto bad = c.Post("/control/login", R"({"notify":"Bye","bogus":1})", "application/json");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_NE(bad->body.find("bogus"), std::string::npos) << bad->body;
    EXPECT_EQ(notify(), "Welcome");

    ASSERT_TRUE(c.Post("/control/clear", "", "text/plain"));
    EXPECT_EQ(notify(), "");
}

TEST(DevServerControl, TheClockMovesOnByMillisecondsOnly) {
    DevServerOptions o;
    // A clock that stands still lets the answers be compared exactly.
    o.fixedTime = 1700000000000;
    InProcessServer s(o);
    auto c = s.Center();
    // No number at all, a word, a negative number, and a number with something after it.
    for (const char* refused : {"", "soon", "-5", "5ms"}) {
        auto r = c.Post("/control/time", refused, "text/plain");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << refused;
    }
    auto moved = c.Post("/control/time", "1500", "text/plain");
    ASSERT_TRUE(moved);
    // Exactly the fixed time plus 1500, which also shows that the refused requests moved nothing.
    // The 500 below then adds to that sum and does not replace it.
    EXPECT_EQ(moved->body, "1700000001500");
    moved = c.Post("/control/time", "500", "text/plain");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->body, "1700000002000");
}

TEST(DevServerControl, ADesignChangeIsRefusedWith400OrTakenAtItsVersion) {
    InProcessServer s({});
    auto c = s.Center();
    // Asks through the client's own operation, so it sees what a client would. No reply gives -1,
    // which none of the expected versions is.
    auto version = [&] {
        const std::string body = DataEngine::ParamHelper::getObjectParam(std::make_shared<Model::ReqGameVersion>());
        auto r = c.Post("/api/GameData/get_data_version", body, "application/json");
        if (!r) return -1;
        return Model::LitConverter::ToSimplifyObject<
                   Model::Ptr<Model::RespCommonObject<Model::Ptr<Model::RespGameVersion>>>>(r->body, true)
            ->obj()
            ->versionId();
    };
    // Refused for three reasons: the version is not above the current 1, the tables are missing,
    // and "x" does not start with a brace and so is read as a version number.
    for (const char* refused : {R"({"version":1,"tables":{"CardInfos":[{"tid":9}]}})", R"({"version":3})", "x"}) {
        auto r = c.Post("/control/design", refused, "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << refused;
    }
    EXPECT_EQ(version(), 1);
    // The leading blank is deliberate input: the JSON form must still be recognised. The version
    // may jump from 1 straight to 3.
    auto taken = c.Post("/control/design", R"( {"version":3,"tables":{"CardInfos":[{"tid":9}]}})", "application/json");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->status, 200) << taken->body;
    EXPECT_EQ(version(), 3);
    ASSERT_TRUE(c.Post("/control/clear", "", "text/plain"));
    // Clearing also takes back the design change, so clients are told version 1 again.
    EXPECT_EQ(version(), 1);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
