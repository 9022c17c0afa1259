#pragma once
// The client in a window: the engine on the system clock with the launch scene as its root, the
// UI in a scaled window at the logical 640 x 1136, the mixer's sound and the platform services'
// stand-ins. Without an account-centre address it hosts the loopback servers until it ends.
//
// The smoke run (`smoke` set) plays the start unattended and leaves two screenshots: the launch
// screen once it has a login reply, then Start pressed through the window's own mouse events at
// the button's window pixels, and the main screen once it is active.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/Clock.h"

class DataFolderLock;

namespace Platform {
class Engine;
class UiSystem;
namespace Testing {
class LoopbackProcess;
}
}  // namespace Platform

namespace Zentro::Glimmark::Apps {

struct WindowedClientOptions {
    std::string dataDir = "data";
    // The account centre's address; empty starts the loopback servers.
    std::string centerUrl;
    // The window's size over 640 x 1136; 0 fits the desktop's height.
    float scale = 0;
    // The build's distribution channel by name.
    std::string channel = "AGPF";
    // The folder of the smoke run's screenshots; empty runs the game for a player.
    std::string smokeDir;
    // The share stand-in reports each share done ("200"); without it, not done ("0"), so no
    // reward is granted for a share that never happened.
    bool shareOk = false;
    // No servers and no login: the start-up opens the built-in test battle.
    bool testBattle = false;
};

class WindowedClient {
public:
    WindowedClient(WindowedClientOptions options, std::ostream& out, std::ostream& err);
    ~WindowedClient();
    WindowedClient(const WindowedClient&) = delete;
    WindowedClient& operator=(const WindowedClient&) = delete;

    // 0 when the window was closed (or the smoke run passed), 1 without a window or when a step
    // failed, 2 when another client holds the data folder.
    int Run();

    // The longest a smoke step may take.
    static constexpr int SmokeStepSeconds = 30;

private:
    bool Smoke();
    // The test battle's start: DIR/battle.png once its stage has begun.
    bool SmokeTestBattle();
    // Frames at the target rate until `done` holds or the step's time is over.
    bool RunUntil(const char* step, const std::function<bool()>& done);
    // One frame, then the rest of the frame's time asleep.
    void Frame();

    WindowedClientOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    Platform::SystemClock clock_;
    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<Platform::Testing::LoopbackProcess> servers_;
    std::unique_ptr<Platform::Engine> engine_;
    std::unique_ptr<Platform::UiSystem> ui_;
};

}  // namespace Zentro::Glimmark::Apps
