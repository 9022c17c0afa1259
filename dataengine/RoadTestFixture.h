#pragma once
// What the road's tests share: the loopback servers (one process per test program), a headless
// engine with the stand-in view bridge, a fake data manager and timer manager, a player logged in
// over the road, and bounded pumps. Every wait is bounded in frames and in real time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dataengine/AsyncWebClient.h"
#include "dataengine/HttpBase.h"
#include "dataengine/ITimerManage.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/testing/HeadlessViewSystem.h"
#include "model/account/AccData.h"
#include "model/account/GameUser.h"
#include "model/account/LoginInfo.h"
#include "model/account/ProviderManage.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespUserData.h"
#include "model/account/UserData.h"
#include "model/account/UserTown.h"
#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "model/session/TreasureObject.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/net/HttpClient.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace Zentro::Glimmark::DataEngine::Testing {

class FakeData final : public Model::IDataManage {
public:
    Model::GameConst* GameConfig() override { return nullptr; }
    Model::GameData* GameInfo() override { return game; }
    Model::AccData* AccInfo() override { return acc.get(); }
    Model::Ptr<Model::AccData> acc = std::make_shared<Model::AccData>();
    Model::GameData* game = nullptr;
};

class FakeTimers final : public ITimerManage {
public:
    bool isUpdateTimer() const override { return flag; }
    void isUpdateTimer(bool value) override {
        flag = value;
        if (value) ++pauses;
    }
    void ResetUserTick(int64_t serverTime, int64_t, int64_t, int64_t) override {
        ++resets;
        lastServerTime = serverTime;
        flagDuringReset = flag;
    }
    void StartTimerTick(LastTimeType timeType, int32_t) override {
        if (timeType == LastTimeType::lttSkill) skillStopped = false;
    }
    void StopTimerTick(LastTimeType timeType, int32_t) override {
        if (timeType == LastTimeType::lttSkill) skillStopped = true;
    }
    void resetTownTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::UserTown>>* list) override {
        lastServerTime = serverTime;
        townResets.push_back(list ? list->size() : -1);
    }
    void resetTreasureTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::TreasureObject>>* list) override {
        lastServerTime = serverTime;
        treasureResets.push_back(list ? list->size() : -1);
    }
    void ResetPvpTimer(int64_t serverTime, int64_t pvpTime) override {
        lastServerTime = serverTime;
        pvpTimes.push_back(pvpTime);
    }
    void RemoveTimerTick(LastTimeType timeType, int32_t sourceId) override { removed.emplace_back(timeType, sourceId); }
    bool flag = false;
    bool skillStopped = false;
    // The list size of each countdown rebuild, -1 for a null list.
    std::vector<int64_t> townResets;
    std::vector<int64_t> treasureResets;
    std::vector<int64_t> pvpTimes;  // the cool-down stamp of each arena countdown restart
    std::vector<std::pair<LastTimeType, int32_t>> removed;
    int pauses = 0;
    int resets = 0;
    int64_t lastServerTime = 0;
    bool flagDuringReset = false;
};

// A synchronous request to the servers' control endpoint, or any plain GET/POST, bounded in time.
inline Platform::HttpResult Fetch(const std::string& url, const std::optional<std::string>& postBody) {
    static Platform::HttpClient client;
    std::mutex m;
    std::condition_variable cv;
    std::optional<Platform::HttpResult> out;
    auto done = [&](Platform::HttpResult r) {
        std::lock_guard lock(m);
        out = std::move(r);
        cv.notify_all();
    };
    Platform::HttpSettings s;
    s.timeoutMs = 5000;
    if (postBody) {
        client.Post(url, *postBody, {}, s, done);
    } else {
        // A GET of a text into memory: a download into a temporary file read back.
        std::string path =
            (std::filesystem::temp_directory_path() / ("glim-fetch-" + std::to_string(::getpid()))).string();
        client.Download(url, path, s, [&, path](Platform::HttpResult r) {
            if (r.ok()) {
                std::ifstream in(path, std::ios::binary);
                r.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                std::filesystem::remove(path);
            }
            done(std::move(r));
        });
    }
    std::unique_lock lock(m);
    cv.wait_for(lock, std::chrono::seconds(6), [&] { return out.has_value(); });
    return out.value_or(Platform::HttpResult{Platform::HttpOutcome::TimedOut, 0, {}});
}

class RoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Platform::EngineLog::SetEcho(false);
        server_ = Platform::Testing::LoopbackProcess::Start(GLIM_DEVSERVER, {"--quiet", "--with-parent"});
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        static int64_t nextDid = 7000000;
        ParamHelper::ClientDeviceId = ++nextDid;
        ParamHelper::UserIdSource = nullptr;
        pm()->DataManage(&data);
        pm()->IsAccountValid(std::nullopt);
        ITimerManage::Register(&timers);
        HttpBase::ClearDuplicateTable();
        ASSERT_TRUE(HttpBase::CenterBaseUrl(Center()));
        ASSERT_TRUE(HttpBase::AccountBaseUrl(Game()));
        views.Register();
        ClearFaults();
    }
    void TearDown() override {
        ClearFaults();
        pm()->ViewSystem(nullptr);
        pm()->DataManage(nullptr);
        ITimerManage::Register(nullptr);
        ParamHelper::UserIdSource = nullptr;
        ParamHelper::ClientDeviceId = 0;
        AsyncWebClient::AysnTimeOut = 15000;
    }

    static Model::ProviderManage* pm() { return Model::ProviderManage::SharedInstance(); }
    static std::string Center() { return server_->Address("center"); }
    static std::string Game() { return server_->Address("game"); }
    // "http://127.0.0.1:<port>/" of the account centre.
    static std::string CenterRoot() { return Center().substr(0, Center().size() - 4); }

    static void Fault(const std::string& spec) {
        ASSERT_TRUE(Fetch(CenterRoot() + "control/fault", spec).ok()) << spec;
    }
    static void ClearFaults() { Fetch(CenterRoot() + "control/clear", std::string()); }
    // The servers' request log.
    static Model::JsonData Log() {
        Platform::HttpResult r = Fetch(CenterRoot() + "control/log", std::nullopt);
        return Model::LitConverter::ToObject(r.body);
    }

    // How many requests of `op` the servers have seen.
    // From the servers' counts by operation: the log itself keeps only its last entries.
    static size_t Seen(const std::string& op) {
        Model::JsonData counts =
            Model::LitConverter::ToObject(Fetch(CenterRoot() + "control/log?counts", std::nullopt).body);
        const Model::JsonData* n = counts.IsObject() ? counts.Find(op) : nullptr;
        if (!n) return 0;
        return static_cast<size_t>(n->IsInt() ? n->GetInt() : n->GetLong());
    }
    // Waits in real time, without frames, until the servers have seen `count` requests of `op`, so a
    // time-out skipped on the manual clock cannot overtake the request itself.
    static bool WaitUntilSeen(const std::string& op, size_t count) {
        for (int i = 0; i < 500; ++i) {
            if (Seen(op) >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Runs frames until `done` holds: at most `frames` frames, each after a short real pause so a
    // reply over the loopback can arrive; false when it never held.
    bool PumpUntil(const std::function<bool()>& done, int frames = 1500) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
            if (done()) return true;
            stepper.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Runs frames whose manual clock covers `seconds` at once: a time-out on the bridge's timers
    // fires without any real wait.
    void SkipSeconds(double seconds) { stepper.StepSeconds(seconds); }

    // A guest login and the entry to server 1 over the road: the player's id is then in every body.
    int32_t LogIn() {
        HttpBase http;
        using LoginReply = Model::RespCommonObject<Model::Ptr<Model::LoginInfo>>;
        using ServerReply = Model::RespCommonObject<Model::Ptr<Model::RespUserData>>;
        Model::Ptr<LoginReply> login;
        http.doAsyncWeb<LoginReply>(
            http.getCenterByPath("Account/login"), ParamHelper::getObjectParam(std::make_shared<Model::GameUser>()),
            [&](const Model::Ptr<LoginReply>& r) { login = r; }, nullptr);
        if (!PumpUntil([&] { return login != nullptr; })) return 0;
        auto asked = std::make_shared<Model::UserData>();
        asked->accountId(login->obj()->gameUser()->tid());
        asked->serverId(1);
        Model::Ptr<ServerReply> server;
        HttpBase http2;
        http2.doAsyncWeb<ServerReply>(
            http2.getCenterByPath("Account/login_user_server"), ParamHelper::getObjectParam(asked),
            [&](const Model::Ptr<ServerReply>& r) { server = r; }, nullptr);
        if (!PumpUntil([&] { return server != nullptr; })) return 0;
        int32_t userId = server->obj()->userData()->tid();
        ParamHelper::UserIdSource = [userId] { return userId; };
        auto user = std::make_shared<Model::UserDetail>();
        user->tid(userId);
        user->energy(60);
        user->crystal(100);
        user->coin(1000);
        data.acc->UserInfo(user);
        views.ClearRecords();
        return userId;
    }

    static inline std::unique_ptr<Platform::Testing::LoopbackProcess> server_;
    Platform::HeadlessStepper stepper;
    HeadlessViewSystem views{stepper.GetEngine()};
    FakeData data;
    FakeTimers timers;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
