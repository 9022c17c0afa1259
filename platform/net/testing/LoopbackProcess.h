#pragma once
// A loopback server program run as a child process for a test: started, waited for until it
// answers, and stopped at the end. Every wait is bounded, so a server that hangs fails the test.
//
// The program prints one line "<name> <address>" per server it runs, then a line "ready".
#include <sys/types.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Testing {

class LoopbackProcess {
public:
    // Throws std::runtime_error when the program does not start, does not print "ready" within
    // `timeout`, or one of its addresses does not answer an HTTP request within `timeout`.
    static std::unique_ptr<LoopbackProcess> Start(const std::string& program, const std::vector<std::string>& args,
                                                  std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Asks the program to end (SIGTERM), waits a few seconds, then kills it.
    ~LoopbackProcess();
    LoopbackProcess(const LoopbackProcess&) = delete;
    LoopbackProcess& operator=(const LoopbackProcess&) = delete;

    // The address the program printed for `name`; throws std::out_of_range when there is none.
    const std::string& Address(const std::string& name) const { return addresses_.at(name); }
    pid_t Pid() const { return pid_; }
    // Stops the program now; returns its exit status (-1 when it had to be killed).
    int Stop();

private:
    LoopbackProcess() = default;
    pid_t pid_ = -1;
    int output_ = -1;
    int status_ = -1;
    std::map<std::string, std::string> addresses_;
};

// A loopback port on which nothing listens, found by binding a socket and closing it again.
int ClosedLoopbackPort();

}  // namespace Platform::Testing
