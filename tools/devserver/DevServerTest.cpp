// A SIGTERM that arrives the moment the servers print "ready" (their loops not yet running) still
// ends the program. Such a stop is what a dying test process sends (--with-parent). A capture
// folder that takes no files is refused at the start, not found empty at the end. And the request
// log stays bounded while its counts stay whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/DevServer.h"

namespace {

TEST(DevServerMainTest, TermRightAtReadyEndsIt) {
    int hung = 0;
    for (int i = 0; i < 30; ++i) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::execl(GLIM_DEVSERVER, GLIM_DEVSERVER, "--quiet", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string out;
        char buf[256];
        for (ssize_t n; out.find("ready\n") == std::string::npos && (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);
        ::kill(pid, SIGTERM);
        int status = 0;
        bool ended = false;
        for (int k = 0; k < 300 && !ended; ++k) {
            ended = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) ::usleep(10000);
        }
        if (!ended) {
            ++hung;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
    }
    EXPECT_EQ(hung, 0) << "servers that ignored a SIGTERM for 3 s";
}

}  // namespace

namespace Zentro::Glimmark::DevServer {
namespace {

TEST(DevServerCapture, AFolderThatTakesNoFilesIsRefused) {
    // /proc stands for a read-only folder: the tests may run as root, whom modes do not stop.
    DevServerOptions o;
    o.quiet = true;
    o.captureDir = "/proc";
    EXPECT_THROW(DevServer server(o), std::runtime_error);
}

TEST(DevServerCapture, AMissingFolderIsMadeAndLeftEmpty) {
    const auto dir = std::filesystem::temp_directory_path() / ("glim-capture-probe-" + std::to_string(::getpid()));
    DevServerOptions o;
    o.quiet = true;
    o.captureDir = (dir / "deeper").string();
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
    explicit InProcessServer(DevServerOptions o) : server_((o.quiet = true, std::move(o))) {
        thread_ = std::thread([this] { server_.Run(); });
    }
    ~InProcessServer() {
        server_.Stop();
        thread_.join();
    }
    httplib::Client Game() {
        httplib::Client c("127.0.0.1", server_.GamePort());
        c.set_connection_timeout(5);
        c.set_read_timeout(5);
        return c;
    }

private:
    DevServer server_;
    std::thread thread_;
};

TEST(DevServerLog, KeepsTheLastEntriesAndCountsEveryRequestByOperation) {
    DevServerOptions o;
    o.logEntries = 2;
    o.limits.maxBodyBytes = 64;
    InProcessServer s(o);
    auto c = s.Game();
    for (int i = 0; i < 3; ++i) {
        auto r = c.Post("/api/system/system_time", "{}", "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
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
    EXPECT_EQ(counts->body, "{\"system/system_time\":3}");
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
