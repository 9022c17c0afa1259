/*
 * Runs the game in an SDL window: Run sets up the parts in a fixed order, loads the launch scene
 * and then drives frames until the window is closed or the smoke run ends. Setup goes from the
 * channel and the window to the data folder, the servers, the device paths and services, and last
 * the scenes; a step that fails there returns an exit code at once. Frame paces both the game loop
 * and RunUntil, with which the smoke steps wait for a state. Run also fills process-wide state
 * such as ClientServices, which the destructor clears.
 */
#include "apps/client/WindowedClient.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "apps/client/LocalHost.h"
#include "client/app/launch/Launch.h"
#include "client/app/main/Main.h"
#include "client/app/startup/ChannelName.h"
#include "client/app/startup/DataManagerLoader.h"
#include "client/app/store/DataFolderLock.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/ui/bridge/ClientServices.h"
#include "client/ui/navigation/NavigationManager.h"
#include "dataengine/HttpBase.h"
#include "platform/engine/Engine.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/DeviceInfo.h"
#include "platform/net/testing/LoopbackProcess.h"
#include "platform/services/Services.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/testing/ScreenTest.h"

namespace Zentro::Glimmark::Apps {

using SteadyClock = std::chrono::steady_clock;

namespace {

// The platform services of a desktop: local stand-ins with the expected interface.
// Their files go into the data folder.
struct DesktopServices {
    explicit DesktopServices(const std::string& dataDir)
        : store((std::filesystem::path(dataDir) / "store-pending.json").string()),
          analytics((std::filesystem::path(dataDir) / "analytics.jsonl").string()) {}

    Platform::PushService push;
    Platform::ShareService share;
    Platform::PayService pay;
    Platform::AppStore store;
    Platform::Analytics analytics;
    Platform::UrlOpener urls;

    // Hands out plain addresses of the members, so this object must not move or die while they are
    // registered. ~WindowedClient therefore resets ClientServices before it frees gServices.
    void Install() {
        ClientServices& s = ClientServices::Instance();
        s.Push = &push;
        s.Share = &share;
        s.Pay = &pay;
        s.Store = &store;
        s.Analytics = &analytics;
        s.Urls = &urls;
    }
};

std::unique_ptr<DesktopServices> gServices;

// The shipped files: GLIM_READONLY_DIR, else "readonly" beside the program's "bin".
std::string ReadOnlyFolder() {
    // An unset and an empty variable are treated alike. Without a value, /opt/game/bin/client uses
    // /opt/game/readonly.
    if (const char* dir = std::getenv("GLIM_READONLY_DIR"); dir && *dir) return dir;
    return (std::filesystem::path(LocalHost::ProgramRoot()) / "readonly").string();
}

bool MainIsActive() {
    GameScene* scene = NavigationManager::Instance().ActiveScene();
    return scene && scene->GetNode().Name() == Main::SceneName;
}

}  // namespace

// Both streams are kept as references and must outlive the client.
WindowedClient::WindowedClient(WindowedClientOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

// Works after a Run that stopped early too, since resetting an empty pointer does nothing. lock_
// is not named here: as a member it is destroyed after this body, so the data folder stays claimed
// until the engine, the services and the servers are gone.
WindowedClient::~WindowedClient() {
    // The scenes go before the window and the servers they talk to.
    ui_.reset();
    engine_.reset();
    DataManagerLoader::Reset();
    Platform::AudioBackend::SetCurrent(nullptr);
    ClientServices::Instance().Reset();
    gServices.reset();
    servers_.reset();
}

int WindowedClient::Run() {
    const std::optional<ChannelCode> channel = ParseChannel(options_.channel);
    if (!channel) {
        err_ << "client: unknown channel " << options_.channel << '\n';
        return 2;
    }
    engine_ = std::make_unique<Platform::Engine>(clock_, Launch::SceneName);
    Platform::UiOptions ui;
    ui.window = true;
    ui.drawEveryFrame = true;
    ui.scale = options_.scale;
    ui_ = std::make_unique<Platform::UiSystem>(*engine_, ui);
    // Tested before the data folder is taken, so a start without a display changes nothing in it.
    if (!ui_->HasWindow()) {
        err_ << "client: no window can open here (" << SDL_GetError()
             << "); without a display, scripts/run starts the headless client\n";
        return 1;
    }

    switch (LocalHost::TakeDataFolder(options_.dataDir, "client", lock_, err_)) {
        case LocalHost::Folder::Taken: break;
        case LocalHost::Folder::InUse: return 2;
        case LocalHost::Folder::Failed: return 1;
    }
    if (options_.centerUrl.empty() && !options_.testBattle) {
        try {
            servers_ = LocalHost::StartServers(LocalHost::Beside("devserver", GLIM_DEVSERVER));
        } catch (const std::exception& e) {
            err_ << "client: the loopback servers did not start: " << e.what() << '\n';
            return 1;
        }
        options_.centerUrl = servers_->Address("center");
        out_ << "loopback servers: account centre " << options_.centerUrl << '\n' << std::flush;
    }
    // The one place where Run passes the address to the data engine, whether it was given or came
    // from the hosted servers. The test battle uses no account centre and skips it.
    if (!options_.testBattle && !DataEngine::HttpBase::CenterBaseUrl(options_.centerUrl)) {
        err_ << "client: the account-centre address is not an http or https address: " << options_.centerUrl << '\n';
        return 2;
    }

    Platform::DeviceInfo& device = Platform::DeviceInfo::Instance();
    device.readOnlyPath = ReadOnlyFolder();
    device.dataPath = options_.dataDir;
    device.version = ClientIdentity::AppVersion;
    device.bundleIdentifier = ClientIdentity::Package;
    Platform::AudioBackend::SetCurrent(std::make_unique<Platform::MixerAudioBackend>());
    gServices = std::make_unique<DesktopServices>(options_.dataDir);
    gServices->share.nextCode = options_.shareOk ? "200" : "0";
    gServices->Install();
    Platform::ServicePump::Install(*engine_);
    DataManagerLoader::InstallHooks();

    // Set before the launch scene is registered and loaded, so its start-up already finds both
    // values.
    if (options_.testBattle) {
        DataManagerLoader::RequestAddress = false;
        Launch::SkipLoginUri = std::string("/") + Battle::SceneName;
    }
    Launch::Register(*engine_, *channel);
    BattleScenes::Register(*engine_);
    engine_->LoadScene(Launch::SceneName);

    if (!options_.smokeDir.empty()) return Smoke() ? 0 : 1;
    while (!engine_->QuitRequested()) Frame();
    return 0;
}

void WindowedClient::Frame() {
    const SteadyClock::time_point start = SteadyClock::now();
    engine_->RunFrame();
    // Read after the frame, so a rate set during it counts at once. 0 or less falls back to 60,
    // which gives 1000000 / 60 = 16666 microseconds. A frame that took longer does not sleep, and
    // the lost time is not caught up, because the next frame takes a new start.
    const int fps = engine_->TargetFrameRate() > 0 ? engine_->TargetFrameRate() : 60;
    std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / fps));
}

bool WindowedClient::RunUntil(const char* step, const std::function<bool()>& done) {
    const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::seconds(SmokeStepSeconds);
    // `done` is asked before the clock, so a state reached in the last frame counts even when that
    // frame ran past the deadline, and a state that already holds runs no frame.
    while (!done()) {
        if (engine_->QuitRequested()) {
            err_ << "client: smoke: the window closed while waiting for " << step << '\n';
            return false;
        }
        if (SteadyClock::now() > deadline) {
            err_ << "client: smoke: " << step << " did not happen within " << SmokeStepSeconds << " s\n";
            return false;
        }
        Frame();
    }
    return true;
}

bool WindowedClient::Smoke() {
    std::error_code ec;
    std::filesystem::create_directories(options_.smokeDir, ec);
    if (options_.testBattle) return SmokeTestBattle();
    // Looks the scene up anew at each call, as the active one can change between frames; gives
    // null when no scene or another kind of scene is active.
    auto launch = [] { return dynamic_cast<Launch*>(NavigationManager::Instance().ActiveScene()); };
    if (!RunUntil("the launch screen's login", [&] { return launch() && launch()->LoginInfo(); })) return false;
    // The screen settles: the reply's labels and the closing curtain.
    for (int i = 0; i < 30; ++i) Frame();
    const std::string launchShot = (std::filesystem::path(options_.smokeDir) / "launch.png").string();
    if (!ui_->Screenshot(launchShot)) return false;
    out_ << "wrote " << launchShot << '\n';

    // Start through the window, as a player's click: the button's logical centre in window pixels.
    Platform::RectTransform* start = launch()->StartGameButton.Get();
    if (!start) return false;
    const Platform::Vec2 logical = Platform::ScreenTest::ScreenCenter(start->GetNode());
    const Platform::WindowFit fit = ui_->Fit();
    const int x = fit.x + static_cast<int>(logical.x * fit.scale);
    // Logical y counts up from the bottom and window y down from the top, hence the subtraction.
    // With a height of 1136, a scale of 0.5 and no offset, a centre at (320, 236) becomes x = 160
    // and y = (1136 - 236) * 0.5 = 450.
    const int y = fit.y + static_cast<int>((static_cast<float>(Platform::Screen::height()) - logical.y) * fit.scale);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        // A frame after the press and another after the release keep the two events from arriving
        // in the same frame.
        Frame();
    }
    if (!RunUntil("the main screen", MainIsActive)) return false;
    for (int i = 0; i < 60; ++i) Frame();
    const std::string mainShot = (std::filesystem::path(options_.smokeDir) / "main.png").string();
    if (!ui_->Screenshot(mainShot)) return false;
    out_ << "wrote " << mainShot << '\n';
    return true;
}

bool WindowedClient::SmokeTestBattle() {
    // Waits for the director as well as the battle; Current() is tested first because it is
    // dereferenced next.
    if (!RunUntil("the test battle", [] { return Battle::Current() && Battle::Current()->GetDirector(); })) return false;
    // The stage has begun: enemies in, the board lit.
    for (int i = 0; i < 240; ++i) Frame();
    const std::string shot = (std::filesystem::path(options_.smokeDir) / "battle.png").string();
    if (!ui_->Screenshot(shot)) return false;
    out_ << "wrote " << shot << '\n';
    return true;
}

}  // namespace Zentro::Glimmark::Apps
