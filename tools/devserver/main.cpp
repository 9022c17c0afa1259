// The loopback account centre and game server for tests and local runs. Listens on 127.0.0.1 only;
// `devserver --help` tells the flags, the faults and the control endpoints (kUsage below).
#include <signal.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "tools/devserver/DevServer.h"

using Zentro::Glimmark::DevServer::DevServer;
using Zentro::Glimmark::DevServer::DevServerOptions;
using Zentro::Glimmark::DevServer::FaultTable;

namespace {

// Printed as it stands for `--help` and after each bad argument, so a flag added to or changed in
// `main` has to be changed here too. The text is a raw string: a closing bracket directly followed
// by a double quote would end it early.
constexpr const char* kUsage = R"(usage: devserver [options]

The loopback account centre and game server for tests and local runs, on 127.0.0.1 only. Prints
"center <address>", "game <address>" and "ready" on standard output once both servers listen, and
one line per request on standard error. SIGTERM or SIGINT ends it. A logged-in player's request
sent again (the same operation and reqTime, else time) gets the first one's reply and is not applied
again; the last 256 of each player are kept.

options:
  --center-port N      the account centre's port (default: 0, a free port)
  --game-port N        the game server's port (default: 0, a free port)
  --design FILE        the design data to hand out (default: testdata/design/GameDictionary.json)
  --capture DIR        write every raw request to DIR/NNNNNN.http; a folder that already holds
                       captures continues their numbering
  --fixed-time MS      the server clock, fixed at MS milliseconds
  --fault OP=KIND      a fault for operation OP (repeatable; see faults)
  --user NAME:PASSWORD an account that logs in by name (repeatable)
  --log-entries N      the request log keeps the last N requests (default: 10000)
  --quiet              no request lines on standard error
  --with-parent        end when the parent process ends
  --help               this text

faults: OP=KIND[:ARGUMENT[:PATH]][@COUNT]
  OP is an operation ("Shop/buy_item"), "*" every operation, or "picture" the picture downloads;
  @COUNT limits the fault to the next COUNT requests of OP, else it stays until cleared. KIND:
  delay:MS         answer normally, MS milliseconds late
  http404, http500 that HTTP status
  empty            HTTP 200 with an empty body
  notjson          HTTP 200 with a body that is not JSON
  error:T[:PATH]   state 10006 with an error path of msgType T (0, 1 or 2) and errPath PATH
  state:N          state N without an error path (400: log in again)
  norecord         state 1 without the record or list the operation answers with
  large[:BYTES]    a reply of BYTES bytes (default 32 MiB + 1), sent without a length
  cut              a reply that announces its length and stops halfway

control endpoints (on both ports; a POST body may be empty where none is named):
  POST /control/fault        one fault per line, added to those set
  POST /control/clear        clears every fault and the login setting, the design data back to the
                             fixture at version 1, system_url back to the centre's own address;
                             accounts and the clock are kept
  POST /control/reset        every account back to its starting state (energy, items, progress,
                             the day's counters, battles in progress); faults and design are kept
  POST /control/design       "<version>[ reload]": what the version check answers from now on,
                             every row counted as changed at it (reload: the client reloads all);
                             or {"version":N,"tables":{"<Table>":[rows]}}: adds or replaces those
                             rows by tid at version N (a row with "isDelete":1 deletes it); N must
                             be above the current version. An update holds the rows changed after
                             the client's version (deleted ones with isDelete 1) and the tables in
                             its emptyList whole; version 0 or a reload gets everything
  POST /control/login        a JSON object: what later Account/login replies carry, until
                             /control/clear (members left out, or an empty body, keep the
                             server's own answers):
                             "notify" (text), "showServer" (number), the account's "isVip"
                             (true/false) and "phone" (text), "recommendServerId" (number),
                             "servers" (null for none, or a list of {"tid", "serverIndex",
                             "serverName", "userCount"}, each served by this game server);
                             each login reply's account carries its "gcid" ("gc" and its id)
  POST /control/system-url   the address system_url answers with (empty: the centre's own)
  POST /control/system-url-empty  system_url answers an empty address
  POST /control/points       "<userId> <functionId>...": that player's red dots
  POST /control/time         "<ms>": the servers' clock moves on by MS milliseconds (with
                             --fixed-time or without) and answers its new time; energy, skill
                             points and bread regenerate by the design's EngrgyTime (minutes),
                             SkillTime (seconds) and BreadTime (minutes) as the client counts them
  POST /control/check-code   a phone: answers the check code last sent to it
  GET  /control/log          the request log's last entries as a JSON array, each payload cut after
                             64 KiB and marked with its full length ("payloadLength", "payloadCut")
  GET  /control/log?counts   every request so far by operation, never cut
  GET  /control/ping         answers "pong"

limits: a request body is at most 8 MiB once decoded (chunked or gzipped alike), a request's head
must arrive within 10 s, and the servers take on threads while every one is busy.

exit codes: 0 stopped by a signal, 1 the servers could not start, 2 bad arguments
)";

// Returns the exit code for bad arguments, so that a check in `main` can report and leave in one
// statement. It writes to standard error, because standard output is kept for the address lines
// that a starting program reads.
int Usage(const std::string& what) {
    std::fprintf(stderr, "devserver: %s\n\n%s", what.c_str(), kUsage);
    return 2;
}

}  // namespace

// Reads the arguments, sets up the signals, then starts the servers and waits for the end. The
// signal setup has to stay between the other two, since threads take over the mask that is in
// force when they are created.
int main(int argc, char** argv) {
    DevServerOptions options;
#ifdef GLIM_TESTDATA
    // The two literals are joined at compile time, so `GLIM_TESTDATA` must be defined as a quoted
    // string. Without it the default of `DevServerOptions` stays.
    options.designFile = GLIM_TESTDATA "/design/GameDictionary.json";
#endif
    bool withParent = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on to the value, so the loop does not read it as a flag afterwards. Null when
        // the flag is the last argument. Call it once for each flag, as every call takes another
        // argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto number = [&](long long& out) {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            out = std::strtoll(v, &end, 10);
            // The whole text has to be a number: "80" passes, while "80x" stops at the x and an
            // empty text leaves `end` at its start.
            return end != v && *end == '\0';
        };
        long long n = 0;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--center-port" || a == "--game-port") {
            // `number` comes first because it fills `n`. A number too large for `long long` is cut
            // to the largest value by `strtoll` and so fails the upper bound. 0 is allowed and
            // asks for a free port.
            if (!number(n) || n < 0 || n > 65535) return Usage("a port is a number from 0 to 65535");
            (a == "--center-port" ? options.centerPort : options.gamePort) = static_cast<int>(n);
        } else if (a == "--log-entries") {
            // Negative counts are refused before the cast, which would turn -1 into the largest
            // `size_t`.
            if (!number(n) || n < 0) return Usage("--log-entries needs a count");
            options.logEntries = static_cast<size_t>(n);
        } else if (a == "--fixed-time") {
            // No range check here: zero and negative times are accepted as well.
            if (!number(n)) return Usage("--fixed-time needs milliseconds");
            options.fixedTime = n;
        } else if (a == "--design" || a == "--capture" || a == "--fault" || a == "--user") {
            // The four flags share the check for a missing value; exactly one of the branches
            // below then applies.
            const char* v = value();
            if (!v) return Usage(a + " needs a value");
            if (a == "--design") options.designFile = v;
            if (a == "--capture") options.captureDir = v;
            if (a == "--fault") {
                try {
                    // The table is a temporary that only tests the text, so that a bad fault ends
                    // with the usage and exit code 2 before a server starts. The text itself is
                    // what the options carry on.
                    FaultTable().Set(v);
                } catch (const std::invalid_argument& e) {
                    return Usage(e.what());
                }
                options.faults.emplace_back(v);
            }
            if (a == "--user") {
                const std::string_view u = v;
                // "ash:pw" and "ash:" pass, "ash" and ":pw" do not. The search for the colon comes
                // first, so `front()` is not reached for an empty text.
                if (u.find(':') == std::string_view::npos || u.front() == ':')
                    return Usage("a user is name:password: \"" + std::string(u) + "\"");
                options.users.emplace_back(v);
            }
        } else if (a == "--quiet") {
            options.quiet = true;
        } else if (a == "--with-parent") {
            withParent = true;
        } else {
            return Usage("unknown argument " + a);
        }
    }
    // A test that dies must not leave its servers behind.
    if (withParent) prctl(PR_SET_PDEATHSIG, SIGTERM);

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Must come before the server is made. A thread without this mask could receive the signal
    // and, by its default action, end the process without `Stop()`. Once blocked, a signal stays
    // pending until `sigwait` takes it, even if it arrives during the start.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // inherited by every server thread
    // Writing to a connection that the client has closed then fails with an error instead of
    // ending the whole process.
    signal(SIGPIPE, SIG_IGN);

    try {
        // An exception from the constructor is reported below and gives exit code 1.
        DevServer server(options);
        // `sigwait` hands the signal to an ordinary thread, so `Stop()` is not bound by the narrow
        // limits on what a signal handler may call.
        std::thread stopper([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            server.Stop();
        });
        // The ports are asked of the server, because a port given as 0 is known only after it has
        // started to listen.
        std::printf("center http://127.0.0.1:%d/api/\ngame http://127.0.0.1:%d/api/\nready\n", server.CenterPort(),
                    server.GamePort());
        // Standard output is buffered in full when it goes to a pipe; without the flush, a program
        // waiting for "ready" would not see it.
        std::fflush(stdout);
        server.Run();
        // The stopper uses `server` and `stopSignals` by reference, so it has to finish before the
        // server is destroyed at the end of this block.
        stopper.join();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "devserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
