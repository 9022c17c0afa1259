// From the launch scene to the main screen on the login benchmarks' loopback servers, the design
// data current: a new guest each time (the cached account id cleared untimed), the launch scene loaded
// anew, its guest login awaited, Start pressed, until "Main" starts. Frames step 1/60 s of game
// time with no real wait, as the login chain's do.
//
// The client runs on a device of its own (its own data manager on its own data folder, its own
// engine), set up before the timed loop and gone after it: the start-up loader restarts the
// current data manager, which must not be the one the login chain benchmarks keep. While the
// device lives, it is the current manager; the request parameters its start-up sets are put back
// when it goes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bench/client/LoopbackLogin.h"
#include "client/app/launch/Launch.h"
#include "client/app/main/Main.h"
#include "client/app/startup/ChannelName.h"
#include "client/app/startup/DataManagerLoader.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/ConnectingPopView.h"
#include "dataengine/AsyncWebClient.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/ParamHelper.h"
#include "model/account/ProviderManage.h"
#include "platform/media/DeviceInfo.h"
#include "platform/net/testing/LoopbackProcess.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/testing/ScreenTest.h"

namespace {

using namespace Zentro::Glimmark;
using DataEngine::DataManage;
using DataEngine::ParamHelper;

namespace fs = std::filesystem;

// The process-wide request parameters the start-up sets.
struct RequestParams {
    int32_t osType = ParamHelper::ClientOsType;
    int64_t deviceId = ParamHelper::ClientDeviceId;
    std::string version = ParamHelper::Version;
    std::optional<std::string> channel = ParamHelper::ClientChannel, lan = ParamHelper::ClientLan,
                               package = ParamHelper::ClientPackage;
    std::function<int32_t()> userId = ParamHelper::UserIdSource;
    int32_t timeOut = DataEngine::AsyncWebClient::AysnTimeOut;

    void Restore() const {
        ParamHelper::ClientOsType = osType;
        ParamHelper::ClientDeviceId = deviceId;
        ParamHelper::Version = version;
        ParamHelper::ClientChannel = channel;
        ParamHelper::ClientLan = lan;
        ParamHelper::ClientPackage = package;
        ParamHelper::UserIdSource = userId;
        DataEngine::AsyncWebClient::AysnTimeOut = timeOut;
    }
};

// The client started on a new device, the launch scene loaded: a first start, which copies the
// shipped design data (the servers' first version) and logs a new guest in.
class Device {
public:
    Device(const Platform::Testing::LoopbackProcess& servers, bool& ok) {
        DataEngine::HttpGameData::ResetReportGate();
        // The requests' time-outs run on game time, which these frames pass some hundred times
        // faster than real time: 15 s would be a few milliseconds, and a reply held up by the
        // machine's load would time out. Ten minutes of game time are a second or so.
        DataEngine::AsyncWebClient::AysnTimeOut = 600'000;
        // The new manager reads the stored design data on its first login.
        DataEngine::HttpGameData::isLoadLocal = true;
        DataEngine::HttpBase::ClearDuplicateTable();
        data_ = std::make_unique<DataManage>();
        Model::ProviderManage::SharedInstance()->IsAccountValid(std::nullopt);
        Platform::DeviceInfo& device = Platform::DeviceInfo::Instance();
        const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
        device.readOnlyPath = (bin.parent_path() / "readonly").string();
        static int devices = 0;
        const fs::path folder = Folder() / std::to_string(++devices);
        device.dataPath = folder.string();
        device.version = saved_.version;
        fs::create_directories(folder);
        ok = DataEngine::HttpBase::CenterBaseUrl(servers.Address("center")) &&
             DataEngine::HttpBase::AccountBaseUrl(servers.Address("game"));

        UIHooks::Instance().Reset();
        DataManagerLoader::InstallHooks();
        t_ = std::make_unique<Platform::ScreenTest>(640, 1136);
        Launch::Register(t_->GetEngine(), ParseChannel("AGPF").value_or(ChannelCode::DEV));
        t_->GetEngine().LoadScene(Launch::SceneName);
        t_->Step(2);
        ok = ok && Pump([] { return DataManagerLoader::Instance().UrlLoaded(); });
    }
    ~Device() {
        t_.reset();
        UIHooks::Instance().Reset();
        Model::ProviderManage::SharedInstance()->IsAccountValid(std::nullopt);
        data_.reset();
        saved_.Restore();
        TopBannerView::IgnoreLevelup = false;
        ConnectingPopView::HideContent = false;
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The parent of the devices' data folders.
    static fs::path Folder() { return fs::temp_directory_path() / ("glim-launch-bench-" + std::to_string(::getpid())); }

    DataManage& Data() { return *data_; }
    int64_t frames = 0;

    // Frames until `done`, counted and bounded.
    bool Pump(const std::function<bool()>& done) { return LoopbackLogin::Pump(t_->Stepper(), done, frames); }

    // The timed part: a new guest from "/Launch" until "Main" starts. False when a step did not
    // come within its bound.
    bool ToMain() {
        DataEngine::HttpBase::ClearDuplicateTable();
        NavigationManager::Instance().Navigate(std::string("/") + Launch::SceneName);
        Platform::Node* start = nullptr;
        // Logged in, and Start takes a tap: the scene's curtain is gone.
        const bool startable = Pump([&] {
            auto* launch = dynamic_cast<Launch*>(NavigationManager::Instance().ActiveScene());
            if (!launch || !launch->LoginInfo() || !launch->StartGameButton) return false;
            start = &launch->StartGameButton->GetNode();
            const auto* button = start->GetComponent<Platform::Button>();
            return button && button->interactable && t_->HitTest(*start, Platform::ScreenTest::ScreenCenter(*start));
        });
        if (!startable) return false;
        const Platform::Vec2 at = Platform::ScreenTest::ScreenCenter(*start);
        Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerDown, at);
        Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerUp, at);
        return Pump([] {
            const GameScene* s = NavigationManager::Instance().ActiveScene();
            return s && s->GetNode().Name() == Main::SceneName;
        });
    }

    // Until the curtain of the way into "Main" has gone, so the next "/Launch" starts from rest,
    // and the cached account id forgotten, so the next way in logs a new guest. Untimed: the
    // forgetting is a durable save of the benchmark's, not of the client's way in.
    bool Settle() {
        data_->SetCustomValue(ILaunchScene::CachedGcidKey, {}, true);
        int64_t untimed = 0;
        return LoopbackLogin::Pump(
            t_->Stepper(), [] { return !NavigationManager::Instance().GetLoadingView(); }, untimed);
    }

private:
    RequestParams saved_;
    std::unique_ptr<DataManage> data_;
    std::unique_ptr<Platform::ScreenTest> t_;
};

void LaunchToMain(benchmark::State& state) {
    std::string error;
    Platform::Testing::LoopbackProcess* servers = LoopbackLogin::Servers(error);
    if (!servers) {
        state.SkipWithError(error.c_str());
        return;
    }
    static const bool removeAtExit = [] {
        std::atexit([] { fs::remove_all(Device::Folder()); });
        return true;
    }();
    (void)removeAtExit;

    bool ok = false;
    Device device(*servers, ok);
    // A first way into Main, untimed, after which the design data's pictures count as fetched.
    if (ok) {
        ok = device.Settle() && device.ToMain() && device.Settle();
        LoopbackLogin::MarkPicturesFetched(device.Data());
    }
    if (!ok) {
        state.SkipWithError("the start-up or the first way into Main failed");
        return;
    }
    device.frames = 0;
    for (auto _ : state) {
        if (!device.ToMain()) {
            state.SkipWithError("no guest login, Start not pressable, or Main not reached in time");
            break;
        }
        state.PauseTiming();
        const bool settled = device.Settle();
        state.ResumeTiming();
        if (!settled) {
            state.SkipWithError("the curtain into Main stayed");
            break;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(device.frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LaunchToMain)->Name("Launch/toMain")->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
