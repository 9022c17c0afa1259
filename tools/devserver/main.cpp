// The loopback account centre and game server for tests and local runs. Listens on 127.0.0.1 only.
//
//   devserver [--center-port N] [--game-port N] [--design FILE] [--capture DIR] [--fixed-time MS]
//             [--fault OP=KIND...]... [--user NAME:PASSWORD]... [--log-entries N] [--quiet]
//             [--with-parent]
//
// Prints "center <address>", "game <address>" and "ready" on standard output once both servers
// listen, and the request log on standard error. SIGTERM or SIGINT ends it.
//
// The request log (GET /control/log) keeps the last N requests (--log-entries, default 10000), each
// payload cut after 64 KiB and marked with its full length ("payloadLength", "payloadCut");
// GET /control/log?counts answers every request so far by operation, never cut. A request body is
// at most 8 MiB once decoded (chunked or gzipped alike), a request's head must arrive within 10 s,
// and the servers take on threads while every one is busy, so slow clients cannot hold others up.
#include <signal.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "tools/devserver/DevServer.h"

using Zentro::Glimmark::DevServer::DevServer;
using Zentro::Glimmark::DevServer::DevServerOptions;

namespace {

int Usage(const char* what) {
    std::fprintf(stderr, "devserver: %s\n", what);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    DevServerOptions options;
#ifdef GLIM_TESTDATA
    options.designFile = GLIM_TESTDATA "/design/GameDictionary.json";
#endif
    bool withParent = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto number = [&](long long& out) {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            out = std::strtoll(v, &end, 10);
            return *end == '\0';
        };
        long long n = 0;
        if (a == "--center-port" || a == "--game-port") {
            if (!number(n) || n < 0 || n > 65535) return Usage("a port is a number from 0 to 65535");
            (a == "--center-port" ? options.centerPort : options.gamePort) = static_cast<int>(n);
        } else if (a == "--log-entries") {
            if (!number(n) || n < 0) return Usage("--log-entries needs a count");
            options.logEntries = static_cast<size_t>(n);
        } else if (a == "--fixed-time") {
            if (!number(n)) return Usage("--fixed-time needs milliseconds");
            options.fixedTime = n;
        } else if (a == "--design" || a == "--capture" || a == "--fault" || a == "--user") {
            const char* v = value();
            if (!v) return Usage((a + " needs a value").c_str());
            if (a == "--design") options.designFile = v;
            if (a == "--capture") options.captureDir = v;
            if (a == "--fault") options.faults.emplace_back(v);
            if (a == "--user") options.users.emplace_back(v);
        } else if (a == "--quiet") {
            options.quiet = true;
        } else if (a == "--with-parent") {
            withParent = true;
        } else {
            return Usage(("unknown argument " + a).c_str());
        }
    }
    // A test that dies must not leave its servers behind.
    if (withParent) prctl(PR_SET_PDEATHSIG, SIGTERM);

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // inherited by every server thread
    signal(SIGPIPE, SIG_IGN);

    try {
        DevServer server(options);
        std::thread stopper([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            server.Stop();
        });
        std::printf("center http://127.0.0.1:%d/api/\ngame http://127.0.0.1:%d/api/\nready\n", server.CenterPort(),
                    server.GamePort());
        std::fflush(stdout);
        server.Run();
        stopper.join();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "devserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
