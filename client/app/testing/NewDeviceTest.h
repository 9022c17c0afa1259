#pragma once
// A screen test of the application shell against the loopback servers (one process per test
// program), each case a new device: its own data manager on a fresh data folder, a fresh report
// gate, the servers' faults and settings cleared. StartEngine starts the client on that device (a
// new engine, whose UI root runs the start-up loader); calling it again starts it again. Every wait
// is bounded in frames and in real time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "client/app/startup/DataManagerLoader.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/RoadTestFixture.h"
#include "model/account/ProviderManage.h"
#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/DeviceInfo.h"
#include "platform/net/testing/LoopbackProcess.h"
#include "platform/ui/Text.h"
#include "platform/ui/testing/ScreenTest.h"

namespace AppTesting {

class NewDeviceTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<Platform::Testing::LoopbackProcess> server_;

    static void SetUpTestSuite() {
        Platform::EngineLog::SetEcho(false);
        // The shared manager registers itself when first made: made now, each case's own manager
        // registers after it and stays current.
        Zentro::Glimmark::DataEngine::DataManage::SharedInstance();
        server_ = Platform::Testing::LoopbackProcess::Start(GLIM_DEVSERVER, {"--quiet", "--with-parent"});
    }
    static void TearDownTestSuite() {
        server_.reset();
        Platform::EngineLog::SetEcho(true);
    }

    // "http://127.0.0.1:<port>/control/" of the account centre.
    static std::string Control() {
        const std::string center = server_->Address("center");
        return center.substr(0, center.size() - 4) + "control/";
    }
    static void Post(const std::string& what, const std::string& body) {
        Zentro::Glimmark::DataEngine::Testing::Fetch(Control() + what, body);
    }
    static void Fault(const std::string& spec) { Post("fault", spec); }

    // The open message box that is not closing, or none, and its text.
    static MessageBox* OpenBox() {
        for (PopView* v : ViewSystem::Current()->OpenViews())
            if (auto* box = dynamic_cast<MessageBox*>(v); box && !box->IsClosing()) return box;
        return nullptr;
    }
    static std::string BoxText() {
        MessageBox* box = OpenBox();
        return box && box->MessageText ? box->MessageText->text() : "";
    }
    // How many requests of `op` the servers have seen.
    static size_t Seen(const std::string& op) {
        namespace Model = Zentro::Glimmark::Model;
        Model::JsonData counts = Model::LitConverter::ToObject(
            Zentro::Glimmark::DataEngine::Testing::Fetch(Control() + "log?counts", std::nullopt).body);
        const Model::JsonData* n = counts.IsObject() ? counts.Find(op) : nullptr;
        return n ? static_cast<size_t>(n->IsInt() ? n->GetInt() : n->GetLong()) : 0;
    }

    std::unique_ptr<Zentro::Glimmark::DataEngine::DataManage> data;
    std::unique_ptr<Platform::ScreenTest> t;
    std::filesystem::path dataDir;

    void SetUp() override {
        namespace DataEngine = Zentro::Glimmark::DataEngine;
        ASSERT_NE(server_, nullptr);
        setenv("GLIM_SCREENSHOT_DIR", GLIM_SCREENSHOT_DIR, 0);
        Post("clear", "");
        DataEngine::HttpGameData::ResetReportGate();
        DataEngine::HttpGameData::isLoadLocal = true;
        DataEngine::HttpBase::ClearDuplicateTable();
        data = std::make_unique<DataEngine::DataManage>();
        Zentro::Glimmark::Model::ProviderManage::SharedInstance()->IsAccountValid(std::nullopt);
        dataDir = std::filesystem::temp_directory_path() / ("glim-device-" + std::to_string(::getpid())) /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Platform::DeviceInfo& device = Platform::DeviceInfo::Instance();
        device.readOnlyPath = GLIM_ARTGEN_DIR;
        device.dataPath = dataDir.string();
        device.version = "1.0";
        ASSERT_TRUE(DataEngine::HttpBase::CenterBaseUrl(server_->Address("center")));
        ASSERT_TRUE(DataEngine::HttpBase::AccountBaseUrl(server_->Address("game")));
    }
    void TearDown() override {
        t.reset();
        UIHooks::Instance().Reset();
        Zentro::Glimmark::Model::ProviderManage::SharedInstance()->IsAccountValid(std::nullopt);
        data.reset();
        Zentro::Glimmark::DataEngine::ParamHelper::UserIdSource = nullptr;
        Post("clear", "");
    }

    // The client started on this device: a new engine (the previous one ends, and its loader with
    // it) with the scenes `addScenes` registers, `rootScene` loaded, two frames run.
    void StartEngine(const std::function<void(Platform::Engine&)>& addScenes, const std::string& rootScene) {
        t.reset();
        UIHooks::Instance().Reset();
        DataManagerLoader::InstallHooks();
        t = std::make_unique<Platform::ScreenTest>(640, 1136);
        addScenes(t->GetEngine());
        t->GetEngine().LoadScene(rootScene);
        t->Step(2);
    }

    // Frames with short real pauses until `done`, bounded in frames and time.
    bool PumpUntil(const std::function<bool()>& done, int frames = 3000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
            if (done()) return true;
            t->Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Long enough for a request sent in these frames to reach the servers, and a reply that was
    // coming to arrive and be shown.
    void Settle() {
        for (int i = 0; i < 40; ++i) {
            t->Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

}  // namespace AppTesting
