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
    Model::GameConst* GameConfig() override;
    Model::GameData* GameInfo() override;
    Model::AccData* AccInfo() override;
    Model::Ptr<Model::AccData> acc = std::make_shared<Model::AccData>();
    Model::GameData* game = nullptr;
};

class FakeTimers final : public ITimerManage {
public:
    bool isUpdateTimer() const override;
    void isUpdateTimer(bool value) override;
    void ResetUserTick(int64_t serverTime, int64_t, int64_t, int64_t) override;
    void StartTimerTick(LastTimeType timeType, int32_t) override;
    void StopTimerTick(LastTimeType timeType, int32_t) override;
    void resetTownTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::UserTown>>* list) override;
    void resetTreasureTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::TreasureObject>>* list) override;
    void ResetPvpTimer(int64_t serverTime, int64_t pvpTime) override;
    void RemoveTimerTick(LastTimeType timeType, int32_t sourceId) override;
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
Platform::HttpResult Fetch(const std::string& url, const std::optional<std::string>& postBody);

// The bodies are compiled once, in the fixture library, not in every test that derives from it.
class RoadTest : public ::testing::Test {
protected:
    RoadTest();
    ~RoadTest() override;

    static void SetUpTestSuite();
    static void TearDownTestSuite();

    void SetUp() override;
    void TearDown() override;

    static Model::ProviderManage* pm();
    static std::string Center();
    static std::string Game();
    // "http://127.0.0.1:<port>/" of the account centre.
    static std::string CenterRoot();

    static void Fault(const std::string& spec);
    static void ClearFaults();
    // The servers' request log.
    static Model::JsonData Log();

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
    bool PumpUntil(const std::function<bool()>& done, int frames = 1500);
    // Runs frames whose manual clock covers `seconds` at once: a time-out on the bridge's timers
    // fires without any real wait.
    void SkipSeconds(double seconds);

    // A guest login and the entry to server 1 over the road: the player's id is then in every body.
    int32_t LogIn();

    static inline std::unique_ptr<Platform::Testing::LoopbackProcess> server_;
    Platform::HeadlessStepper stepper;
    HeadlessViewSystem views{stepper.GetEngine()};
    FakeData data;
    FakeTimers timers;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
