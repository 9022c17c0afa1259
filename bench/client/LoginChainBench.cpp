// The start of a session against the loopback servers, with the design data already current:
// system_url, the guest login, then the login chain (login_user_server, get_data_version,
// get_acc_data, get_town_task_list). Ours runs the whole road, pumping the engine frame after frame
// with no frame wait; curl posts the same six request bodies, captured once from our own requests,
// as plain round trips on one handle; client posts them through our HTTP client alone.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/client/LoopbackLogin.h"
#include "client/app/store/DataPersistence.h"
#include "dataengine/AsyncWebClient.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/ReplyDispatcher.h"
#include "dataengine/TimerManager.h"
#include "dataengine/testing/HeadlessViewSystem.h"
#include "model/account/LoginInfo.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/net/HttpClient.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace {

using namespace Zentro::Glimmark;
using DataEngine::DataManage;
using DataEngine::HttpBase;
using Model::Ptr;
using Model::RespBase;

namespace fs = std::filesystem;

struct Op {
    const char* path;
    const char* server;  // the loopback server that answers it
};
constexpr Op kOps[] = {{"GameData/system_url", "center"},       {"Account/login", "center"},
                       {"Account/login_user_server", "center"}, {"GameData/get_data_version", "center"},
                       {"Account/get_acc_data", "game"},        {"Town/get_town_task_list", "game"}};

std::unique_ptr<Platform::Testing::LoopbackProcess> StartServers(const std::vector<std::string>& extra) {
    const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<std::string> args{"--quiet", "--with-parent"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Platform::Testing::LoopbackProcess::Start((dir / "devserver").string(), args);
}

// One client: a headless engine whose UI root drains the main-thread queue, the data manager on a
// store of its own, the timers. Lives for the whole program, as the data manager does.
class Session {
public:
    static Session& Get() {
        static Session* session = new Session();  // the data manager is process-wide: never torn down
        return *session;
    }

    // system_url, the guest login and the login chain against `center`. False when a step failed,
    // ran out of frames, or the design data had to be updated while `expectNoUpdate` holds.
    bool Login(const std::string& center, bool expectNoUpdate) {
        // The launch benchmark's device attaches its own engine's queue while it runs.
        DataEngine::ReplyDispatcher::Attach(&stepper_.GetEngine().MainThread());
        HttpBase::ClearDuplicateTable();
        if (!HttpBase::CenterBaseUrl(center)) return false;
        bool done = false;
        Ptr<RespBase> failed;
        manager_->LoadUrl([&](const Ptr<RespBase>&) { done = true; },
                          [&](const Ptr<RespBase>& r) {
                              failed = r;
                              done = true;
                          });
        if (!Pump([&] { return done; }) || failed) return false;

        Ptr<DataEngine::HttpGameCenter::LoginReply> login;
        DataEngine::HttpGameCenter().doFastLogin([&](const auto& r) { login = r; });
        if (!Pump([&] { return login != nullptr; }) || !login->isSuccess() || !login->obj()) return false;
        Ptr<Model::ServerInfo> server;
        if (login->obj()->servers())
            for (const auto& s : *login->obj()->servers())
                if (s && (!server || s->tid() == login->obj()->recommendServerId())) server = s;
        if (!server) return false;

        done = false;
        bool updated = false;
        Ptr<RespBase> last;
        manager_->LoginUserServer(
            login->obj()->gameUser(), server,
            [&](const Ptr<RespBase>& r) {
                last = r;
                done = true;
            },
            [&](const void*, const DataEngine::ProcessChangedEventArgs& e) { updated = updated || e.Process() == 50; },
            [&](const Ptr<RespBase>& r) {
                failed = r;
                done = true;
            });
        if (!Pump([&] { return done; }) || failed || !last || !last->isSuccess()) return false;
        views_.ClearRecords();
        return !(expectNoUpdate && updated);
    }

    void MarkPicturesFetched() { LoopbackLogin::MarkPicturesFetched(*manager_); }

private:
    Session()
        : dir_(fs::temp_directory_path() / ("glim-login-bench-" + std::to_string(::getpid()))),
          views_(stepper_.GetEngine()) {
        Platform::EngineLog::SetEcho(false);
        // Not registered as the view bridge: replies come through the main-thread queue, which the
        // UI root drains each frame, and the time-outs run on real time off the frame loop.
        DataEngine::TimerManager::SharedInstance();
        manager_ = &DataManage::SharedInstance();
        manager_->StartManager(std::make_shared<DataPersistence>(dir_.string(), "", ""), 2, std::nullopt,
                               std::string("AGPF"), std::string("com.zentros.glimmark"));
        std::atexit(
            [] { fs::remove_all(fs::temp_directory_path() / ("glim-login-bench-" + std::to_string(::getpid()))); });
    }

    bool Pump(const std::function<bool()>& done) { return LoopbackLogin::Pump(stepper_, done, frames); }

public:
    int64_t frames = 0;

private:
    fs::path dir_;
    Platform::HeadlessStepper stepper_;
    DataEngine::Testing::HeadlessViewSystem views_;
    DataManage* manager_ = nullptr;
};

// The bench servers, and the six bodies of a no-update login captured on a twin of them. The twin
// starts fresh like the bench servers and sees the same requests first, so the ids in the bodies
// are valid on the bench servers too; the capture's file writes stay off the timed servers.
struct Fixture {
    std::unique_ptr<Platform::Testing::LoopbackProcess> servers;
    struct Request {
        std::string url;
        std::string body;
    };
    std::vector<Request> requests;
    std::string error;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Fixture& Get() {
    static Fixture fixture = [] {
        Fixture f;
        Session& session = Session::Get();
        const fs::path captureDir = fs::temp_directory_path() / ("glim-login-capture-" + std::to_string(::getpid()));
        {
            auto twin = StartServers({"--capture", captureDir.string()});
            // The first login downloads the design data; the second is the one measured.
            const bool ok = session.Login(twin->Address("center"), false);
            session.MarkPicturesFetched();
            if (!ok || !session.Login(twin->Address("center"), true)) {
                f.error = "the login on the capture servers failed";
                fs::remove_all(captureDir);
                return f;
            }
        }
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(captureDir)) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        f.servers = StartServers({});
        // Each op's last capture: "POST /api/<op> HTTP/1.1", headers, a blank line, the body.
        for (const Op& op : kOps) {
            for (auto it = files.rbegin(); it != files.rend(); ++it) {
                const std::string raw = ReadFile(*it);
                const size_t lineEnd = raw.find("\r\n");
                const size_t bodyAt = raw.find("\r\n\r\n");
                if (bodyAt == std::string::npos ||
                    raw.substr(0, lineEnd).find(std::string("/api/") + op.path + " ") == std::string::npos)
                    continue;
                f.requests.push_back({f.servers->Address(op.server) + op.path, raw.substr(bodyAt + 4)});
                break;
            }
        }
        fs::remove_all(captureDir);
        if (f.requests.size() != std::size(kOps)) f.error = "not every request of the login was captured";
        // The bench servers see the same first login as the twin did.
        if (f.error.empty() && !session.Login(f.servers->Address("center"), true))
            f.error = "the first login on the bench servers failed";
        return f;
    }();
    return fixture;
}

void LoginChainOurs(benchmark::State& state) {
    Fixture& f = Get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    Session& session = Session::Get();
    const int64_t framesBefore = session.frames;
    for (auto _ : state) {
        if (!session.Login(f.servers->Address("center"), true)) {
            state.SkipWithError("the login failed or updated the design data");
            break;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(session.frames - framesBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LoginChainOurs)->Name("LoginChain/ours")->UseRealTime()->Unit(benchmark::kMicrosecond);

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void LoginChainCurl(benchmark::State& state) {
    Fixture& f = Get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json;charset=utf-8");
    headers = curl_slist_append(headers, "Accept: text/plain");
    headers = curl_slist_append(headers, "Expect:");
    std::string reply;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    bool first = true, failed = false;
    for (auto _ : state) {
        for (const Fixture::Request& r : f.requests) {
            reply.clear();
            curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            // Replayed bodies must still be answered as successes, or the comparison is void.
            const bool ok =
                curl_easy_perform(easy) == CURLE_OK && (!first || reply.find("\"state\":1,") != std::string::npos ||
                                                        reply.find("\"state\":1}") != std::string::npos);
            if (!ok) {
                state.SkipWithError(("the replayed " + r.url + " failed: " + reply.substr(0, 200)).c_str());
                failed = true;
                break;
            }
        }
        if (failed) break;
        first = false;
        benchmark::DoNotOptimize(reply.size());
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}
BENCHMARK(LoginChainCurl)->Name("LoginChain/curl")->UseRealTime()->Unit(benchmark::kMicrosecond);

// Our HTTP client alone over the same six bodies, no data engine: what the transport adds to the
// raw round trips, apart from the data engine's own work on top of it.
void LoginChainClient(benchmark::State& state) {
    Fixture& f = Get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    static Platform::HttpClient client;  // lives as long as the data engine's own client does
    const Platform::HttpHeaders headers = {{"Content-Type", DataEngine::AsyncWebClient::ContentType},
                                           {"Accept", DataEngine::AsyncWebClient::Accept}};
    for (auto _ : state) {
        for (const Fixture::Request& r : f.requests) {
            auto done = std::make_shared<std::atomic<bool>>(false);  // outlives a reply given up on
            client.Post(r.url, r.body, headers, {}, [done](Platform::HttpResult) { done->store(true); });
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!done->load() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
            if (!done->load()) {
                state.SkipWithError(("no reply from " + r.url).c_str());
                return;
            }
        }
    }
}
BENCHMARK(LoginChainClient)->Name("LoginChain/client")->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

Platform::Testing::LoopbackProcess* LoopbackLogin::Servers(std::string& error) {
    Fixture& f = Get();
    error = f.error;
    return f.error.empty() ? f.servers.get() : nullptr;
}
