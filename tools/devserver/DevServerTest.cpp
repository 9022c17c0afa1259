// A SIGTERM that arrives the moment the servers print "ready" (their loops not yet running) still
// ends the program. Such a stop is what a dying test process sends (--with-parent). And a capture
// folder that takes no files is refused at the start, not found empty at the end.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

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
