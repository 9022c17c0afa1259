// The loopback servers must not outlive a test process that dies, also when it dies while they
// are still starting.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/net/testing/LoopbackProcess.h"

namespace Platform {
namespace {

// The pid of a child of `parent`, 0 while there is none.
pid_t ChildOf(pid_t parent) {
    const std::string path = "/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return 0;
    int pid = 0;
    if (std::fscanf(f, "%d", &pid) != 1) pid = 0;
    std::fclose(f);
    return pid;
}

// Runs a "test process" that starts the servers and dies at `dieAfter` of the start-up; returns the
// server's pid (reparented to us, so that we can reap it).
pid_t ServerOfDeadParent(std::chrono::milliseconds dieAfter) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t helper = ::fork();
    if (helper == 0) {
        ::close(fds[0]);
        const pid_t self = ::getpid();
        std::thread watcher([&] {
            pid_t server = 0;
            for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                 !(server = ChildOf(self)) && std::chrono::steady_clock::now() < until;) {
            }
            std::this_thread::sleep_for(dieAfter);
            [[maybe_unused]] ssize_t n = ::write(fds[1], &server, sizeof server);
            ::_exit(0);
        });
        try {
            Testing::LoopbackProcess::Start(GLIM_DEVSERVER, {"--quiet", "--with-parent"}).release();
        } catch (...) {
        }
        for (;;) ::pause();  // the watcher ends us
    }
    ::close(fds[1]);
    pid_t server = 0;
    EXPECT_EQ(::read(fds[0], &server, sizeof server), static_cast<ssize_t>(sizeof server));
    ::close(fds[0]);
    ::waitpid(helper, nullptr, 0);
    return server;
}

TEST(LoopbackProcessTest, ServersEndWithADeadParentAtAnyPointOfTheirStart) {
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (int ms : {0, 0, 0, 1, 5, 200}) {
        SCOPED_TRACE(ms);
        const pid_t server = ServerOfDeadParent(std::chrono::milliseconds(ms));
        ASSERT_GT(server, 0);
        bool ended = false;
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             !ended && std::chrono::steady_clock::now() < until;) {
            ended = ::waitpid(server, nullptr, WNOHANG) == server;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            ::kill(server, SIGKILL);
            ::waitpid(server, nullptr, 0);
        }
        EXPECT_TRUE(ended) << "the server outlived its test process";
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace Platform
