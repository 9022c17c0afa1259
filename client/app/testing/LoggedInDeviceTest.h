#pragma once
// A new device (NewDeviceTest) whose client runs on a bare UI root of a chosen channel, with the
// platform services' stand-ins installed, a timer manager on the stepper's clock registered with
// the data road, and a guest logged in through the whole loading chain.
#include <filesystem>
#include <memory>
#include <string>

#include "client/app/startup/DataManagerLoader.h"
#include "client/app/testing/NewDeviceTest.h"
#include "client/ui/bridge/ClientServices.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/testing/UiRoot.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/ITimerManage.h"
#include "dataengine/TimerManager.h"
#include "platform/services/Services.h"

namespace AppTesting {

class LoggedInDeviceTest : public NewDeviceTest {
protected:
    Platform::PushService push;
    Platform::ShareService share;
    Platform::PayService pay;
    std::unique_ptr<Platform::AppStore> store;
    std::unique_ptr<Platform::Analytics> analytics;
    std::unique_ptr<Zentro::Glimmark::DataEngine::TimerManager> timers;

    std::string StoreFile() const { return (dataDir / "store-pending.txt").string(); }
    std::string AnalyticsFile() const { return (dataDir / "analytics.jsonl").string(); }

    void SetUp() override {
        NewDeviceTest::SetUp();
        store = std::make_unique<Platform::AppStore>(StoreFile());
        analytics = std::make_unique<Platform::Analytics>(AnalyticsFile());
        Install();
    }
    void TearDown() override {
        t.reset();
        DataManagerLoader::Reset();
        ClientServices::Instance().Reset();
        Zentro::Glimmark::DataEngine::ITimerManage::Register(nullptr);
        timers.reset();
        NewDeviceTest::TearDown();
    }
    void Install() {
        ClientServices& s = ClientServices::Instance();
        s.Push = &push;
        s.Share = &share;
        s.Pay = &pay;
        s.Store = store.get();
        s.Analytics = analytics.get();
    }

    // The client started on this device with a bare UI root of `channel`, until the centre's
    // address has arrived.
    void Start(ChannelCode channel) {
        DataManagerLoader::Reset();
        StartEngine(
            [channel](Platform::Engine& engine) {
                engine.AddScene("Launch",
                                [channel](Platform::Engine& e) { UiTesting::BuildRoot(e).Channel = channel; });
            },
            "Launch");
        Zentro::Glimmark::DataEngine::ITimerManage::Register(nullptr);
        timers = std::make_unique<Zentro::Glimmark::DataEngine::TimerManager>(&t->Stepper().GetClock());
        Zentro::Glimmark::DataEngine::ITimerManage::Register(timers.get());
        ASSERT_TRUE(PumpUntil([] { return DataManagerLoader::Instance().UrlLoaded(); }));
    }

    // The account-centre id of the last login.
    std::string gcid;

    // A login (a new guest without `byGcid`) and the loading chain on the first server offered.
    bool LogIn(const std::string& byGcid = "") {
        namespace Model = Zentro::Glimmark::Model;
        Model::Ptr<Zentro::Glimmark::DataEngine::HttpGameCenter::LoginReply> login;
        if (byGcid.empty())
            Zentro::Glimmark::DataEngine::HttpGameCenter().doFastLogin([&](const auto& r) { login = r; });
        else
            Zentro::Glimmark::DataEngine::HttpGameCenter().doLoginByGcid(byGcid, [&](const auto& r) { login = r; });
        if (!PumpUntil([&] { return login != nullptr; }) || !login->obj() || !login->obj()->servers() ||
            login->obj()->servers()->empty())
            return false;
        gcid = login->obj()->gameUser()->gcid();
        Model::Ptr<Model::RespBase> end;
        data->LoginUserServer(
            login->obj()->gameUser(), login->obj()->servers()->front(), [&](const auto& r) { end = r; }, nullptr,
            [&](const auto& r) { end = r; });
        PumpUntil([&] { return end != nullptr; }, 3000);
        return end && end->isSuccess();
    }

    static std::string PathOf(const Platform::Node& node) {
        std::string path = node.Name();
        for (const Platform::Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
        return path;
    }
    // Taps the open box's confirm button once it takes taps.
    bool ConfirmBox() {
        t->Stepper().StepSeconds(0.5);
        MessageBox* box = OpenBox();
        if (!box || !box->ConfirmButton) return false;
        return t->Tap(PathOf(box->ConfirmButton->GetNode()));
    }
    void CloseBoxes() {
        for (int i = 0; i < 10; ++i) {
            MessageBox* box = OpenBox();
            if (!box) return;
            box->Close();
            t->Stepper().StepSeconds(0.5);
        }
    }
};

}  // namespace AppTesting
