/*
 * Runs two HTTP servers on the loopback address over one shared game world, and answers game
 * operations, pictures and control requests. The constructor prepares the world, the capture
 * folder, the routes and both ports; Run then gives each server a thread and blocks until Stop
 * sets the flag it waits on. An operation is numbered, captured, decoded and logged before a fault
 * or the world answers it, so requests that end in a fault are on record too. The control routes
 * exist on both ports and change the same world, fault table, stored replies and clock.
 */
#include "tools/devserver/DevServer.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "dataengine/DataText.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/LitConverter.h"
#include "model/data/MYSQLEncoder.h"
#include "tools/devserver/BoundedHttpServer.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJson = "application/json;charset=utf-8";

// httplib adds the peer's and our own address to the headers it hands over; they were not sent.
bool IsSentHeader(const std::string& name) {
    return name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT";
}

// Turns a request body into its device, class name and payload. A body that cannot be read throws
// nothing further: it comes back with a null device, so the caller can still log it. The token's
// validity is only noted here, not enforced.
WireRequest Decode(const std::string& body) {
    WireRequest r;
    try {
        auto env = LitConverter::ToObject<Ptr<ReqBase>>(body);
        if (!env || !env->device()) return r;
        r.device = env->device();
        r.className = env->className();
        r.tokenValid = !r.device->token().empty() && r.device->token() == r.device->genToken(0);
        // Empty data leaves the payload unset, which the request line on standard error shows as
        // "-".
        if (!env->data().empty()) r.payload = DataEngine::DataText::Decode(env->data());
    } catch (const std::exception&) {
        // Parts read before the exception stay set, so it is the null device that callers have to
        // test.
        r.device = nullptr;
    }
    return r;
}

// Repeats one whole line until there are at least 4096 bytes, so a name gives the same bytes each
// time. For "cut" the line has 12 bytes, and 342 of them make 4104.
std::string PictureBytes(const std::string& name) {
    std::string bytes;
    while (bytes.size() < 4096) bytes += "PICTURE " + name + "\n";
    return bytes;
}

// No file name means a dictionary without data; a name that cannot be opened is an error that ends
// the constructor.
Ptr<GameDictionary> ReadDesign(const std::string& file) {
    if (file.empty()) return std::make_shared<GameDictionary>();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the design data " + file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(text, true);
}

}  // namespace

// log_ reads options_ and not the parameter, which has been moved from by then. This relies on
// options_ being declared before log_ in the class.
DevServer::DevServer(DevServerOptions options) : options_(std::move(options)), log_(options_.logEntries) {
    // The world gets the clock as a callback to Now, so a fixed time and later moves through
    // "/control/time" apply to it too. The callback holds this, so the world must not outlive the
    // server object.
    world_ = std::make_unique<GameWorld>(ReadDesign(options_.designFile), [this] { return Now(); });
    for (const auto& f : options_.faults) faults_.Set(f);
    for (const auto& u : options_.users) {
        // Splits at the first colon, so a password may hold colons: "ann:a:b" is the user "ann"
        // with the password "a:b". An empty name is refused, an empty password is not. The world
        // is given the Md5 result in place of the password.
        size_t colon = u.find(':');
        if (colon == std::string::npos || colon == 0)
            throw std::invalid_argument("a user is name:password: \"" + u + "\"");
        world_->AddNamedAccount(u.substr(0, colon), MYSQLEncoder::Md5(u.substr(colon + 1)));
    }
    if (!options_.captureDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.captureDir, ec);
        if (ec) throw std::runtime_error("cannot make the capture folder " + options_.captureDir);
        // A folder that exists but takes no files would drop every capture without a word.
        const auto probe = std::filesystem::path(options_.captureDir) / ".capture-probe";
        // The temporary stream is closed again at the end of this statement, before the probe file
        // is removed.
        const bool writable = static_cast<bool>(std::ofstream(probe, std::ios::binary));
        // The error code is not looked at: where the probe could not be made, there is nothing to
        // remove.
        std::filesystem::remove(probe, ec);
        if (!writable) throw std::runtime_error("cannot write in the capture folder " + options_.captureDir);
        // An earlier run's captures stay: this run numbers on after the highest.
        for (const auto& entry : std::filesystem::directory_iterator(options_.captureDir, ec)) {
            const std::string file = entry.path().filename().string();
            int64_t n = 0;
            const char* digits = file.data();
            // Only names made of digits and ".http" count. "000007.http" parses as 7 and leaves
            // ".http"; "12x.http" leaves "x.http" and is passed over, as is "notes.txt", which has
            // no number. The minus sign needs its own test because from_chars accepts it. Reading
            // on from end as a C string works because a std::string's data is null-terminated.
            auto [end, err] = std::from_chars(digits, digits + file.size(), n);
            if (err == std::errc() && end != digits && std::string_view(end) == ".http" && *digits != '-')
                captureBase_ = std::max(captureBase_, n);
        }
    }
    center_ = std::make_unique<BoundedHttpServer>(options_.limits);
    game_ = std::make_unique<BoundedHttpServer>(options_.limits);
    Route(*center_, "center", Side::Center);
    Route(*game_, "game", Side::Game);
    // With port 0 the real number is known only once the port is bound, so the world can be given
    // its addresses only after this. The routes are in place before that, so no request can meet a
    // server without them.
    centerPort_ = center_->Bind(kLoopback, options_.centerPort);
    gamePort_ = game_->Bind(kLoopback, options_.gamePort);
    if (centerPort_ <= 0 || gamePort_ <= 0) throw std::runtime_error("cannot listen on the loopback ports");
    std::string root = std::string("http://") + kLoopback + ":";
    // The two addresses differ in form: the centre's includes "/api/", the game server's is the
    // bare root.
    world_->SetAddresses(root + std::to_string(centerPort_) + "/api/", root + std::to_string(gamePort_));
}

// Stop does not wait for Run to return. Whoever called Run on another thread has to join that
// thread before destroying the object, since Run still uses the members.
DevServer::~DevServer() { Stop(); }

int64_t DevServer::Now() const {
    // Milliseconds. A fixed time moves as well: 1700000000000 moved on by 1500 gives
    // 1700000001500.
    return (options_.fixedTime ? *options_.fixedTime : DateTimeHelper::ParseNow()) + clockMoved_.load();
}

// Blocks the calling thread until Stop and returns once both server threads have ended. stopping_
// is never set back, so after a Stop the wait here no longer holds.
void DevServer::Run() {
    struct Loop {
        BoundedHttpServer* server;
        bool stopped = false;
        std::thread thread;
    };
    // Counts the loops that have not returned yet. It starts at 2 instead of being raised by the
    // threads; otherwise the stopping loop below could see 0 before a thread had begun and skip
    // its stop. A loop that ends by itself lowers it too, so the wait does not hang on it.
    std::atomic<int> listening{2};
    Loop loops[] = {{center_.get(), false, {}}, {game_.get(), false, {}}};
    for (Loop& l : loops)
        l.thread = std::thread([&listening, server = l.server] {
            server->listen_after_bind();
            --listening;
        });
    {
        std::unique_lock lock(stopMutex_);
        stopCv_.wait(lock, [this] { return stopping_; });
    }
    // A server's stop is lost while its loop has not started yet: stop each once it runs.
    while (listening > 0) {
        // Goes round until both loops have returned. A server whose loop is not running yet is
        // left for a later round, and the stopped mark keeps a server from being stopped twice.
        for (Loop& l : loops)
            if (!l.stopped && l.server->is_running()) {
                l.server->stop();
                l.stopped = true;
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The threads refer to listening on this function's stack, so they must be joined before it
    // returns.
    for (Loop& l : loops) l.thread.join();
}

void DevServer::Stop() {
    // The flag changes under the mutex, so a waiter that has just found it false cannot miss the
    // notification. Because it takes a lock, this must not be called from inside a signal handler.
    std::lock_guard lock(stopMutex_);
    stopping_ = true;
    stopCv_.notify_all();
}

// Gives a server its handlers; the two servers differ only in the name and side passed on with
// operations. Handlers of both run on different threads at the same time, so what they share has
// to cope with that, as the atomic seq_ and clockMoved_ do.
void DevServer::Route(BoundedHttpServer& server, const std::string& name, Side side) {
    // Stopping waits for idle kept-alive connections; keep that wait short.
    server.set_keep_alive_timeout(1);
    // The operation is the whole rest of the path, slashes included: "/api/Account/login" gives
    // "Account/login".
    server.Post(R"(/api/(.+))", [this, name, side](const httplib::Request& req, httplib::Response& res) {
        HandleOperation(side, name, req, res);
    });
    server.Get(R"(/pictures/(.+))",
               [this](const httplib::Request& req, httplib::Response& res) { HandlePicture(req, res); });
    server.Post("/control/fault", [this](const httplib::Request& req, httplib::Response& res) {
        try {
            size_t start = 0;
            // Each line takes effect as it is read, so the lines before a bad one stay set when
            // the answer is 400. A last line without a line break is handled too: end becomes the
            // body's size and start then passes it.
            while (start < req.body.size()) {
                size_t end = req.body.find('\n', start);
                if (end == std::string::npos) end = req.body.size();
                std::string line = req.body.substr(start, end - start);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!line.empty()) faults_.Set(line);
                start = end + 1;
            }
            res.set_content("ok", "text/plain");
        } catch (const std::invalid_argument& e) {
            res.status = 400;
            res.set_content(e.what(), "text/plain");
        }
    });
    server.Post("/control/clear", [this](const httplib::Request&, httplib::Response& res) {
        // The stored replies go as well, since a re-sent request would otherwise still be answered
        // from before the clear. The moved clock and the request log stay as they are.
        faults_.Clear();
        replies_.Clear();
        world_->ResetDesign();
        world_->SetSystemUrl(std::nullopt);
        world_->SetLogin({});
        res.set_content("ok", "text/plain");
    });
    server.Post("/control/reset", [this](const httplib::Request&, httplib::Response& res) {
        world_->ResetPlayers();
        // A stored reply would describe a player state that no longer exists.
        replies_.Clear();
        res.set_content("ok", "text/plain");
    });
    // "<version>" or "<version> reload": what the version check answers from now on; or a JSON change
    // of rows at a new version.
    server.Post("/control/design", [this](const httplib::Request& req, httplib::Response& res) {
        // The first character that is not blank picks the form: "{" means a change of rows,
        // anything else a version number. A blank body goes on to the number branch, where stoi
        // throws and the answer is 400.
        const size_t start = req.body.find_first_not_of(" \t\r\n");
        if (start != std::string::npos && req.body[start] == '{') {
            try {
                world_->ChangeDesign(req.body);
                res.set_content("ok", "text/plain");
            } catch (const std::invalid_argument& e) {
                res.status = 400;
                res.set_content(e.what(), "text/plain");
            }
            return;
        }
        try {
            // used is where the number ended, so "reload" is looked for only after it: "7 reload"
            // gives version 7 with used at 1. stoi throws for text without a number and for one
            // that is out of range; both end in the 400 below.
            size_t used = 0;
            int32_t version = std::stoi(req.body, &used);
            world_->SetDesignVersion(version, req.body.find("reload", used) != std::string::npos);
            res.set_content("ok", "text/plain");
        } catch (const std::exception&) {
            res.status = 400;
            res.set_content("a design version is a number, optionally followed by \"reload\"", "text/plain");
        }
    });
    // What later "Account/login" replies carry (LoginSetting.h), replacing an earlier setting.
    server.Post("/control/login", [this](const httplib::Request& req, httplib::Response& res) {
        try {
            // Parse throws before SetLogin is called, so a bad setting leaves the earlier one in
            // force. An empty body sets the default.
            world_->SetLogin(req.body.empty() ? LoginSetting() : LoginSetting::Parse(req.body));
            res.set_content("ok", "text/plain");
        } catch (const std::invalid_argument& e) {
            res.status = 400;
            res.set_content(e.what(), "text/plain");
        }
    });
    // "<ms>": the servers' clock moves on by that much (points regenerate, days pass); answers the
    // clock's new time.
    server.Post("/control/time", [this](const httplib::Request& req, httplib::Response& res) {
        // The whole body must be one number. An empty one fails to parse, "5ms" stops before the
        // end, and "-5" parses but is below 0, so the clock cannot be moved back.
        int64_t ms = -1;
        const char* end = req.body.data() + req.body.size();
        auto [at, err] = std::from_chars(req.body.data(), end, ms);
        if (err != std::errc() || at != end || ms < 0) {
            res.status = 400;
            res.set_content("the clock moves on by a number of milliseconds, 0 or more", "text/plain");
            return;
        }
        clockMoved_ += ms;
        res.set_content(std::to_string(Now()), "text/plain");
    });
    // The address that system_url answers with; an empty body restores the centre's own.
    server.Post("/control/system-url", [this](const httplib::Request& req, httplib::Response& res) {
        world_->SetSystemUrl(req.body.empty() ? std::nullopt : std::optional<std::string>(req.body));
        res.set_content("ok", "text/plain");
    });
    // Needs a route of its own, because an empty body on the one above already means the centre's
    // own address.
    server.Post("/control/system-url-empty", [this](const httplib::Request&, httplib::Response& res) {
        world_->SetSystemUrl(std::string());
        res.set_content("ok", "text/plain");
    });
    // "<userId> <functionId>...": the red dots of that player.
    server.Post("/control/points", [this](const httplib::Request& req, httplib::Response& res) {
        std::istringstream in(req.body);
        int32_t userId = 0;
        std::vector<int32_t> ids;
        in >> userId;
        // Reading stops at the first item that is not a number, so "5 1 2 x 3" gives player 5 the
        // ids 1 and 2.
        for (int32_t id; in >> id;) ids.push_back(id);
        if (!world_->SetPoints(userId, std::move(ids))) {
            res.status = 400;
            res.set_content("no such player", "text/plain");
            return;
        }
        res.set_content("ok", "text/plain");
    });
    // The check code last sent to a phone, as a text message would carry it.
    server.Post("/control/check-code", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_content(world_->CheckCodeOf(req.body), "text/plain");
    });
    server.Get("/control/log", [this](const httplib::Request& req, httplib::Response& res) {
        // The parameter needs no value; its presence in the query is enough.
        res.set_content(req.has_param("counts") ? log_.CountsJson() : log_.EntriesJson(), kJson);
    });
    server.Get("/control/ping",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
}

// Captures before decoding, so that a body nobody can read is kept as well, and logs before
// answering, so that a request stays on record whatever its answer is.
void DevServer::HandleOperation(Side side, const std::string& name, const httplib::Request& req,
                                httplib::Response& res) {
    // One sequence runs over both servers and starts at 1. The log entry and the capture file use
    // the same number, the file's raised by captureBase_.
    int64_t seq = ++seq_;
    if (!options_.captureDir.empty()) Capture(seq, req);
    const std::string op = req.matches[1];
    WireRequest wire = Decode(req.body);

    // Taken before the entry is logged, so that the entry can name the fault.
    std::optional<Fault> fault = faults_.Take(op);
    LoggedRequest entry;
    entry.seq = seq;
    entry.server = name;
    entry.method = req.method;
    entry.op = op;
    if (wire.device) {
        entry.hasDevice = true;
        entry.userId = wire.device->userId();
        entry.did = wire.device->did();
        entry.time = wire.device->time();
        entry.reqTime = wire.device->reqTime();
    }
    entry.tokenValid = wire.tokenValid;
    if (wire.payload) {
        // The length is that of the whole payload, so a shorter logged text shows that it was cut.
        entry.payload = RequestLog::Cut(*wire.payload);
        entry.payloadLength = wire.payload->size();
    }
    if (fault) entry.fault = FaultKindName(fault->kind);
    if (!options_.quiet) {
        const std::string cut = entry.payload && entry.payload->size() < entry.payloadLength
                                    ? " (cut, " + std::to_string(entry.payloadLength) + " bytes)"
                                    : "";
        // The strings built inside the call live until the call ends, so their c_str() pointers
        // hold. This has to come before the entry is moved into the log.
        std::fprintf(stderr, "#%lld %s %s user %d time %lld reqTime %lld token %s payload %s%s%s\n",
                     static_cast<long long>(seq), name.c_str(), op.c_str(), entry.userId,
                     static_cast<long long>(entry.time), static_cast<long long>(entry.reqTime),
                     entry.tokenValid ? "valid" : "INVALID", entry.payload ? entry.payload->c_str() : "-", cut.c_str(),
                     fault ? (" fault " + entry.fault).c_str() : "");
    }
    log_.Add(std::move(entry));
    // Most kinds answer here, and the operation is then not carried out. A delay returns false and
    // goes on to the world.
    if (fault && ApplyFault(*fault, res)) return;

    // A player's re-sent attempt gets the first one's reply. Before logging in there is no user to
    // tell clients apart by.
    const auto apply = [&] { return world_->Handle(side, op, wire); };
    // The key that makes two attempts one. A first attempt with time 500 and reqTime 0 gives 500,
    // and a repeat with time 900 and reqTime 500 gives 500 again. 0 means that there is no key,
    // and the operation is then carried out directly.
    const int64_t firstSent = wire.device ? (wire.device->reqTime() != 0 ? wire.device->reqTime() : wire.device->time()) : 0;
    std::optional<std::string> reply = wire.device && wire.device->userId() != 0 && firstSent != 0
                                           ? replies_.Answer(wire.device->userId(), op, firstSent, apply)
                                           : apply();
    if (!reply) {
        res.status = 404;  // an operation of the other server
        return;
    }
    res.set_content(*reply, kJson);
}

// Pictures share the fault table under the name "picture", but get no sequence number, log entry
// or capture.
void DevServer::HandlePicture(const httplib::Request& req, httplib::Response& res) {
    std::optional<Fault> fault = faults_.Take("picture");
    if (fault && ApplyFault(*fault, res)) return;
    res.set_content(PictureBytes(req.matches[1]), "application/octet-stream");
}

// Returns true when the response is complete and the caller must leave it alone, false when the
// caller still has to answer.
bool DevServer::ApplyFault(const Fault& fault, httplib::Response& res) {
    switch (fault.kind) {
        case FaultKind::Delay: {
            // Waits on the stop condition rather than sleeping, so Stop ends the delay at once.
            // The mutex is released during the wait, so other delays and Stop itself are not held
            // up.
            std::unique_lock lock(stopMutex_);
            stopCv_.wait_for(lock, std::chrono::milliseconds(fault.number), [this] { return stopping_; });
            return false;  // then answers as usual
        }
        case FaultKind::Http404:
            res.status = 404;
            res.set_content("Not Found", "text/plain");
            return true;
        case FaultKind::Http500:
            res.status = 500;
            res.set_content("Internal Server Error", "text/plain");
            return true;
        case FaultKind::EmptyBody: res.set_content("", kJson); return true;
        case FaultKind::NotJson: res.set_content("<html>busy</html>", "text/html"); return true;
        case FaultKind::ErrorPath:
            // The HTTP status is left alone for this kind and the next; the failure is told in the
            // JSON body.
            res.set_content(world_->Failure(RespBase::CommonError, static_cast<int32_t>(fault.number), fault.path),
                            kJson);
            return true;
        case FaultKind::State:
            res.set_content(world_->Failure(static_cast<int32_t>(fault.number), std::nullopt, ""), kJson);
            return true;
        case FaultKind::NoRecord: res.set_content(world_->SuccessWithoutRecord(), kJson); return true;
        case FaultKind::Large: {
            // The provider is called after this function has returned, when the fault is gone, so
            // the remaining count lives in shared memory. For 100000 bytes it sends blocks of
            // 65536 and 34464 bytes, then ends the reply.
            auto left = std::make_shared<int64_t>(fault.number);
            res.set_chunked_content_provider(kJson, [left](size_t, httplib::DataSink& sink) {
                static const std::string block(64 * 1024, ' ');
                if (*left <= 0) {
                    sink.done();
                    return true;
                }
                size_t n = static_cast<size_t>(std::min<int64_t>(*left, static_cast<int64_t>(block.size())));
                *left -= static_cast<int64_t>(n);
                return sink.write(block.data(), n);
            });
            return true;
        }
        case FaultKind::Cut: {
            std::string half = PictureBytes("cut");
            // Announces twice what will be sent. With 4104 bytes the header promises 8208; the
            // first call sends the half, and the next one, at offset 4104, gives up.
            res.set_content_provider(half.size() * 2, "application/octet-stream",
                                     [half](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= half.size()) return false;  // drops the connection
                                         return sink.write(half.data(), half.size());
                                     });
            return true;
        }
    }
    return false;
}

void DevServer::Capture(int64_t seq, const httplib::Request& req) {
    char name[32];
    // Six digits at least, more when needed: after an earlier 000007.http the first request
    // becomes 000008.http. Each request has its own number, so threads do not write to the same
    // file.
    std::snprintf(name, sizeof name, "%06lld.http", static_cast<long long>(captureBase_ + seq));
    std::ofstream out(std::filesystem::path(options_.captureDir) / name, std::ios::binary);
    out << req.method << ' ' << req.target << ' ' << req.version << "\r\n";
    for (const auto& [key, value] : req.headers)
        if (IsSentHeader(key)) out << key << ": " << value << "\r\n";
    out << "\r\n";
    // Written by length, so zero bytes in a body are kept.
    out.write(req.body.data(), static_cast<std::streamsize>(req.body.size()));
}

}  // namespace Zentro::Glimmark::DevServer
