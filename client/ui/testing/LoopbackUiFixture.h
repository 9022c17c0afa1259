/*
 * Ties the data engine's process-wide singletons to one server process per suite and clears the
 * account state after each test. SetUp builds the UI root first, then points the data manager, the
 * base addresses and the hooks at test values. A test that needs a user calls GuestLogIn, steps
 * frames with PumpUntil until a reply has come, and asks the servers through Seen what they really
 * received.
 */
#pragma once
// A screen test with the data engine against the loopback servers: a real data manager over an
// in-memory store, the view bridge, and a guest login. Every wait is bounded in frames and time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/ui/bridge/SyncViewSystem.h"
#include "client/ui/testing/UiRootFixture.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/RoadTestFixture.h"
#include "dataengine/testing/MemoryPersistence.h"
#include "model/account/ProviderManage.h"
#include "model/core/LitConverter.h"
#include "model/data/GDSystemConfig.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace UiTesting {

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

class LoopbackUiTest : public UiRootTest {
protected:
    // Static, so the tests of a suite share one process. Counts from Seen may therefore include
    // earlier tests; compare them with a count taken in the same test.
    static inline std::unique_ptr<Platform::Testing::LoopbackProcess> server_;

    static void SetUpTestSuite() {
        Platform::EngineLog::SetEcho(false);
        server_ = Platform::Testing::LoopbackProcess::Start(GLIM_DEVSERVER, {"--quiet", "--with-parent"});
    }
    static void TearDownTestSuite() { server_.reset(); }

    std::unique_ptr<SyncViewSystem> bridge;
    // The test framework builds a new fixture object for each test, so each starts with its own
    // store, while `data` below refers to the one shared manager.
    std::shared_ptr<DataEngine::Testing::MemoryPersistence> store =
        std::make_shared<DataEngine::Testing::MemoryPersistence>();
    DataEngine::DataManage& data = DataEngine::DataManage::SharedInstance();

    void SetUp() override {
        // A server that did not start fails the test here, before its address is asked for below.
        ASSERT_NE(server_, nullptr);
        UiRootTest::SetUp();
        Model::ProviderManage* pm = Model::ProviderManage::SharedInstance();
        pm->DataManage(&data);
        pm->IsAccountValid(std::nullopt);
        data.Persistence(store);
        DataEngine::ParamHelper::ClientDeviceId = 7100001;
        DataEngine::HttpBase::ClearDuplicateTable();
        ASSERT_TRUE(DataEngine::HttpBase::CenterBaseUrl(server_->Address("center")));
        ASSERT_TRUE(DataEngine::HttpBase::AccountBaseUrl(server_->Address("game")));
        bridge = std::make_unique<SyncViewSystem>(t.GetEngine());
        bridge->Register();
        // Has to follow the base SetUp, which resets the hooks and would drop this one.
        UIHooks::Instance().RefreshUserDetail = [] { DataEngine::HttpAccountData().SilentUserDetail(); };
        Interval("0");
    }
    void TearDown() override {
        // The bridge was made with the engine of `t`, so it goes first, while that engine and the
        // data manager are still in place.
        bridge.reset();
        Model::ProviderManage* pm = Model::ProviderManage::SharedInstance();
        pm->DataManage(nullptr);
        pm->IsAccountValid(std::nullopt);
        data.UserId(0);
        DataEngine::ParamHelper::ClientDeviceId = 0;
        DataEngine::ParamHelper::UserIdSource = nullptr;
        UiRootTest::TearDown();
    }

    // How many requests of `op` the servers have seen.
    static size_t Seen(const std::string& op) {
        const std::string center = server_->Address("center");
        // The log sits beside the center address: its last four characters are cut and the log's
        // path is put in their place.
        Model::JsonData counts = Model::LitConverter::ToObject(
            DataEngine::Testing::Fetch(center.substr(0, center.size() - 4) + "control/log?counts", std::nullopt).body);
        // A reply that is no object, or has no entry for `op`, counts as 0, so a failed fetch
        // looks like no requests.
        const Model::JsonData* n = counts.IsObject() ? counts.Find(op) : nullptr;
        return n ? static_cast<size_t>(n->IsInt() ? n->GetInt() : n->GetLong()) : 0;
    }
    // Frames with short real pauses until `done`, bounded in frames and time.
    bool PumpUntil(const std::function<bool()>& done, int frames = 1500) {
        // Replies come from another process in real time, hence the pauses: 1500 frames sleep at
        // least 3 seconds, and the clock stops the loop at 10. The condition is tested before each
        // step and once more after the loop, so a reply that lands in the last frame still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
            if (done()) return true;
            t.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // A few frames, long enough for a request sent in them to reach the servers; then the
    // count of player-detail requests.
    size_t SettleAndCount() {
        // 20 frames of 5 ms give a request at least 100 ms of real time.
        for (int i = 0; i < 20; ++i) {
            t.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Seen("Account/get_user_detail");
    }
    // Hands the game config a constant list of just this one row. The key's spelling is part of
    // the lookup, so it has to stay the same as the reader's.
    void Interval(const std::string& seconds) {
        auto row = std::make_shared<Model::GDSystemConfig>();
        row->ckey("HeartBeatInteval");
        row->cvalue(seconds);
        auto rows = std::make_shared<Model::List<Model::Ptr<Model::GDSystemConfig>>>();
        rows->push_back(row);
        data.GameConfig()->ResetConst(rows);
    }
    // Logs in in two steps: the first reply gives the game user's id, which the second request
    // needs to enter a server. Returns false when a reply does not come in time or carries no
    // object, and then the user id is left unset.
    bool GuestLogIn() {
        using DataEngine::HttpGameCenter;
        Model::Ptr<HttpGameCenter::LoginReply> login;
        HttpGameCenter().doFastLogin([&](const auto& r) { login = r; });
        if (!PumpUntil([&] { return login != nullptr; }) || !login->obj()) return false;
        Model::Ptr<HttpGameCenter::ServerReply> server;
        HttpGameCenter().loginUserServer(
            login->obj()->gameUser()->tid(), 1, [&](const auto& r) { server = r; }, nullptr);
        if (!PumpUntil([&] { return server != nullptr; }) || !server->obj()) return false;
        const int32_t userId = server->obj()->userData()->tid();
        data.UserId(userId);
        // Captures the id by value, because the function outlives this call; TearDown removes it.
        DataEngine::ParamHelper::UserIdSource = [userId] { return userId; };
        return true;
    }
};

}  // namespace UiTesting
