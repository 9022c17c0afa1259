/*
 * Starts a server program as a child, learns its addresses from its standard output, and hands it
 * over only once each address answers HTTP. Start forks and execs, then ReadAddresses collects
 * lines up to "ready" and Answers polls each address, all against one deadline. The object owns
 * the child and the read end of its output from the moment they exist, so a throw later in Start
 * stops the child through the destructor. Stop ends and reaps the child once and remembers the
 * status.
 */
#include "platform/net/testing/LoopbackProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/net/HttpClient.h"

extern char** environ;

namespace Platform::Testing {

namespace {

using Clock = std::chrono::steady_clock;

std::string Failure(const std::string& program, const std::string& what) { return program + ": " + what; }

// Reads the child's lines until "ready"; false on end of output or the deadline.
bool ReadAddresses(int fd, Clock::time_point deadline, std::map<std::string, std::string>& out) {
    // Holds bytes not yet ended by a newline, since a read may stop mid-line: after "web A\nrea"
    // the pair web/A is stored and "rea" waits for "dy\n".
    std::string pending;
    for (;;) {
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == "ready") return true;
            size_t space = line.find(' ');
            // Splits at the first space, so an address may contain more of them; a line without a
            // space is skipped, and a repeated name keeps its last address.
            if (space != std::string::npos) out[line.substr(0, space)] = line.substr(space + 1);
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Fractions of a millisecond are cut off, so less than 1 ms left counts as expired. This
        // also keeps a negative value from poll, which would take it as no limit.
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        int n = ::poll(&p, 1, static_cast<int>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        char buf[512];
        ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        // Zero is the end of output: the child ended or closed its output before "ready".
        if (got <= 0) return false;
        pending.append(buf, static_cast<size_t>(got));
    }
}

// Whether an HTTP server answers at `url` (any status counts) before the deadline.
bool Answers(HttpClient& client, const std::string& url, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        // Fresh state for each attempt. The callback holds references to these locals, so the loop
        // body must not be left before done is set.
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        HttpOutcome outcome = HttpOutcome::NetworkError;
        HttpSettings settings;
        settings.timeoutMs = 1000;
        client.Post(url, "", {}, settings, [&](HttpResult r) {
            std::lock_guard lock(m);
            outcome = r.outcome;
            done = true;
            // Notifying under the lock keeps the waiter from returning, and destroying cv, while
            // notify_one still runs.
            cv.notify_one();
        });
        {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return done; });
        }
        // An error status or an empty body also proves that a server is there; other outcomes are
        // tried again after a short pause.
        if (outcome == HttpOutcome::Ok || outcome == HttpOutcome::HttpError || outcome == HttpOutcome::EmptyBody)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

std::unique_ptr<LoopbackProcess> LoopbackProcess::Start(const std::string& program,
                                                        const std::vector<std::string>& args,
                                                        std::chrono::milliseconds timeout) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(Failure(program, "no pipe"));
    // Carries the child's errno when its exec fails; closed by a successful exec.
    int execError[2];
    // The exec closes this pipe by O_CLOEXEC, which the parent sees as end of file; a failed exec
    // writes four bytes of errno instead.
    if (::pipe2(execError, O_CLOEXEC) != 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw std::runtime_error(Failure(program, "no pipe"));
    }
    // Built before the fork because the child may not allocate. argv points into these strings, so
    // the vector must not change once the pointers are taken.
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::unique_ptr<LoopbackProcess> p(new LoopbackProcess());
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Async-signal-safe calls only. The child ends with us even when we die before the program
        // could see to that itself; the check covers a death before the request took effect.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        // dup2 gives the copy on standard output no close-on-exec flag, so that one survives the
        // exec while both original pipe ends close.
        if (::dup2(fds[1], STDOUT_FILENO) >= 0) ::execve(program.c_str(), argv.data(), environ);
        const int error = errno;
        [[maybe_unused]] ssize_t n = ::write(execError[1], &error, sizeof error);
        ::_exit(127);
    }
    // Taken before the closes, which could overwrite errno. The parent must drop its own write
    // ends, or the reads below would never see end of file.
    int rc = pid < 0 ? errno : 0;
    ::close(fds[1]);
    ::close(execError[1]);
    p->output_ = fds[0];
    if (pid > 0) {
        p->pid_ = pid;
        int error = 0;
        ssize_t n;
        while ((n = ::read(execError[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        if (n == static_cast<ssize_t>(sizeof error)) rc = error;
    }
    ::close(execError[0]);
    if (rc != 0) {
        // The child has already exited or is about to; it is reaped here, and the -1 keeps the
        // destructor from signalling a pid that may belong to another process by then.
        if (p->pid_ > 0) ::waitpid(p->pid_, nullptr, 0);
        p->pid_ = -1;
        throw std::runtime_error(Failure(program, std::string("cannot start: ") + std::strerror(rc)));
    }
    // One budget for everything that follows: with 10 s, a program ready after 4 s leaves 6 s for
    // all its addresses together.
    Clock::time_point deadline = Clock::now() + timeout;
    if (!ReadAddresses(p->output_, deadline, p->addresses_))
        throw std::runtime_error(Failure(program, "never got ready"));
    ::close(p->output_);
    // Keeps the destructor from closing this number again, when it may already belong to another
    // open file.
    p->output_ = -1;
    HttpClient client;
    for (const auto& [name, url] : p->addresses_) {
        if (!Answers(client, url, deadline)) throw std::runtime_error(Failure(program, name + " does not answer"));
    }
    return p;
}

int LoopbackProcess::Stop() {
    // No child, or one already stopped: a second call returns the remembered status.
    if (pid_ <= 0) return status_;
    ::kill(pid_, SIGTERM);
    int status = 0;
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    pid_t done = 0;
    // waitpid gives 0 while the child still runs, so a quick exit is noticed within about 10 ms
    // and the 5 s are used up only by a child that ignores SIGTERM.
    while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        status_ = -1;
    } else {
        // A child that SIGTERM itself ends, having no handler, did not exit normally and gives -1
        // too, like a killed one.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_ = -1;
    return status_;
}

LoopbackProcess::~LoopbackProcess() {
    Stop();
    // Still open only when Start failed before the program got ready.
    if (output_ >= 0) ::close(output_);
}

int ClosedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind a loopback port");
    }
    ::close(fd);  // never listened on: a connection to it is refused
    // The port is stored in network byte order: 8080 would read as 36895 on a little-endian
    // machine without the conversion.
    return ntohs(addr.sin_port);
}

}  // namespace Platform::Testing
