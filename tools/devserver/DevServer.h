#pragma once
// The loopback account centre and game server: two HTTP servers on 127.0.0.1 over one game world,
// with a request log, an optional capture of every raw request, fault injection per operation and
// a control endpoint ("/control/..." on both ports).
//
// Control: POST "/control/fault" with one fault per line (Faults.h), POST "/control/clear" (also
// the design fixture at version 1, no login setting and the centre's own system address), POST
// "/control/reset" (every player back to a new player's state), POST "/control/design" with
// "<version>[ reload]" or a JSON change of rows (DesignHistory.h), POST "/control/login" with a JSON
// login setting (LoginSetting.h), POST "/control/system-url" with an address (empty: the centre's
// own) or "/control/system-url-empty", POST "/control/time" with milliseconds to move the clock on
// by, POST "/control/points" with "<userId> <functionId>...", POST "/control/check-code" with a
// phone (answers the code last sent), GET "/control/log" (the request log's last entries as a JSON
// array, payloads cut at 64 KiB), GET "/control/log?counts" (every request so far by operation,
// never cut), GET "/control/ping".
// Pictures: GET "/pictures/<name>" answers a few kilobytes made from the name.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/devserver/Faults.h"
#include "tools/devserver/GameWorld.h"
#include "tools/devserver/HttpLimits.h"
#include "tools/devserver/ReplyOnce.h"
#include "tools/devserver/RequestLog.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Zentro::Glimmark::DevServer {

class BoundedHttpServer;

struct DevServerOptions {
    int centerPort = 0;  // 0: a free port
    int gamePort = 0;
    std::string captureDir;            // empty: no capture
    std::string designFile;            // the design-data update to hand out
    std::optional<int64_t> fixedTime;  // the server clock, for replies a test compares
    std::vector<std::string> faults;   // Faults.h
    std::vector<std::string> users;    // "name:password" accounts that log in by name
    bool quiet = false;                // no request lines on standard error
    size_t logEntries = 10000;         // the request log keeps the last so many (RequestLog.h)
    HttpLimits limits;                 // what one client may take of either server
};

class DevServer {
public:
    // Throws std::runtime_error for a port that cannot be bound, an unreadable design file or a
    // capture folder that cannot be written, std::invalid_argument for a bad fault or user.
    explicit DevServer(DevServerOptions options);
    ~DevServer();

    int CenterPort() const { return centerPort_; }
    int GamePort() const { return gamePort_; }
    // Serves until Stop.
    void Run();
    // From any thread; ends Run and any fault delay in progress.
    void Stop();

private:
    void Route(BoundedHttpServer& server, const std::string& name, Side side);
    void HandleOperation(Side side, const std::string& name, const httplib::Request& req, httplib::Response& res);
    void HandlePicture(const httplib::Request& req, httplib::Response& res);
    bool ApplyFault(const Fault& fault, httplib::Response& res);
    void Capture(int64_t seq, const httplib::Request& req);
    int64_t Now() const;

    DevServerOptions options_;
    std::unique_ptr<GameWorld> world_;
    std::unique_ptr<BoundedHttpServer> center_;
    std::unique_ptr<BoundedHttpServer> game_;
    int centerPort_ = 0;
    int gamePort_ = 0;
    FaultTable faults_;
    std::atomic<int64_t> seq_{0};
    std::atomic<int64_t> clockMoved_{0};  // ms that /control/time moved the clock by
    int64_t captureBase_ = 0;  // the highest capture number an earlier run left in the folder
    RequestLog log_;
    ReplyOnce replies_;
    std::mutex stopMutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
};

}  // namespace Zentro::Glimmark::DevServer
