#pragma once
// The client without views: it starts as the game does, logs in as a guest on the recommended
// server, runs the login chain (design data into the local store, the account, the town tasks) and
// prints what it loaded with the time of each step. Message boxes are recorded, not shown: the
// first one ends the run as a failure, since nobody is there to confirm or retry it.
//
// After the login it plays one level battle and one arena battle in the battle runner (a bot that
// swaps gems, or the auto battle, against the first playable level; a bot against the first arena
// opponent's record), posts each result and prints what it gave.
//
// Every step is bounded in real time; one that does not finish ends the run with its name.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "apps/client/LocalHost.h"
#include "dataengine/ProcessChangedEventArgs.h"
#include "model/account/GameUser.h"
#include "model/account/RespBase.h"
#include "model/account/ServerInfo.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

class DataFolderLock;

namespace Zentro::Glimmark::DataEngine::Testing {
class HeadlessViewSystem;
}
namespace Platform::Testing {
class LoopbackProcess;
}

namespace Zentro::Glimmark::Apps {

struct HeadlessClientOptions {
    // The writable data folder; the local store lives in its "dic" folder.
    std::string dataDir = "data";
    // The account centre's address ("http://host:port/api/"); empty starts the loopback servers.
    std::string centerUrl;
    // The loopback servers' program, used when centerUrl is empty; empty takes the one beside
    // this program.
    std::string devserverPath;
    // The longest one request of a step may take (a post times out after 15 s; this bound ends the
    // wait for a step whose request was lost without any answer).
    std::chrono::milliseconds stepTimeout{20000};
    // The seed of both battles: the same seed and account play the same battles.
    uint64_t battleSeed = 20261229;
    // The level battle is played by the bot; false plays it in auto battle.
    bool botLevelBattle = true;
    // How many times a failure that the retry box would send again is retried, as a player
    // confirming it; 0 retries nothing.
    int32_t retries = 2;
    // The pause before the first retry; each further retry waits twice as long as the one before.
    std::chrono::milliseconds retryPause{500};
    // A request that waits longer than this is named on standard error, once.
    std::chrono::milliseconds slowRequest{2000};
};

class HeadlessClient {
public:
    HeadlessClient(HeadlessClientOptions options, std::ostream& out, std::ostream& err);
    ~HeadlessClient();
    HeadlessClient(const HeadlessClient&) = delete;
    HeadlessClient& operator=(const HeadlessClient&) = delete;

    // Runs every step and prints the summary: 0 on success, 1 when a step failed or ran out of time,
    // 2 when another client holds the data folder.
    int Run();

    // The identity the build sends, the windowed client's too.
    static constexpr const char* AppVersion = ClientIdentity::AppVersion;
    static constexpr const char* Channel = ClientIdentity::Channel;
    static constexpr const char* Package = ClientIdentity::Package;

private:
    struct Timing {
        std::string step;
        int64_t ms;
    };
    struct Progress {
        int32_t process;
        std::chrono::steady_clock::time_point at;
    };

    // Takes the data folder's lock and clears what a killed client left there. False with the
    // reason printed; inUse tells that another client holds the folder.
    bool TakeDataFolder(bool& inUse);
    bool StartServers();
    bool Setup();
    bool LoadSystemUrl();
    bool GuestLogin();
    bool LoginChain();
    bool LevelBattle();
    bool ArenaBattle();
    // `changed`: what the battles changed in the account, as one line.
    void PrintSummary(const std::string& changed) const;

    void OnLog(Platform::LogType type, const std::string& text, const std::string& stack);
    void OnProgress(const DataEngine::ProcessChangedEventArgs& e);
    // The login chain downloaded a design update (its progress passed 50).
    bool Updated() const;
    // Runs frames until `done` holds. A failure that the road shows in a retry box is sent again by
    // confirming the box, up to `retries` times with a growing pause; `failed`, the step's failure
    // slot, is emptied then. False, with the reason printed, when any other message box opened (a
    // failure the road showed) or the step's time (stepTimeout for each of its `requests`) ran out.
    bool Pump(const std::string& step, const std::function<bool()>& done, Model::Ptr<Model::RespBase>* failed,
              int requests = 1);
    // What the step waits for now, for the line that names a slow request.
    std::string Awaited(const std::string& step) const;
    bool Fail(const std::string& step, const std::string& why);
    static std::string Describe(const Model::RespBase& reply);
    void Time(const std::string& step, std::chrono::steady_clock::time_point since);

    HeadlessClientOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<Platform::Testing::LoopbackProcess> servers_;
    Platform::SystemClock clock_;
    std::unique_ptr<Platform::Engine> engine_;
    std::unique_ptr<DataEngine::Testing::HeadlessViewSystem> views_;
    Platform::EngineLog::MessageEvent::Scoped logHook_;
    std::thread::id mainThread_;

    Model::Ptr<Model::GameUser> gameUser_;
    Model::Ptr<Model::ServerInfo> server_;
    std::vector<Progress> progress_;
    // Why the design update could not be saved; empty while nothing failed.
    std::string notSaved_;
    std::vector<Timing> timings_;
    // The player's arena rank before and after the arena battle (0 when the server sent none).
    int32_t rankBefore_ = 0;
    int32_t rankAfter_ = 0;
};

}  // namespace Zentro::Glimmark::Apps
