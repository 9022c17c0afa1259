#pragma once
// Wires the data layer to the client at start-up: the engine log's errors become error reports,
// the shipped design data seeds the local store, the view bridge is registered, the data manager
// starts on a new store and the account-centre address is asked for. The launch scene waits for
// UrlLoaded; the UI root's heartbeat calls RefreshUserDetail.
//
// One loader per process, created on first use of Instance; it goes with the engine it was set up
// on (a new engine, as each test case makes, starts with a fresh loader).
//
// Where it differs from a plain reading of its design, on purpose:
// - the design data is copied only from a source of at least the store's header that starts with
//   the store's tag, through a temporary file beside the destination; "ver" is written only after
//   that copy succeeded and is read trimmed;
// - every outcome of the address request sets UrlLoaded, also a retry box that closes without
//   retrying;
// - the log handler posts all its work to the main thread; the tester box opens only for a report
//   the data engine's gate lets through, and not for an error raised while a tester box shows (so
//   never beside one of the same text).
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "client/ui/core/ChannelCode.h"
#include "platform/engine/EngineLog.h"

class SyncViewSystem;
namespace Zentro::Glimmark::Model {
class RespBase;
}

class DataManagerLoader : public std::enable_shared_from_this<DataManagerLoader> {
public:
    // The shipped design data's file name: the store's file of the key "GameCollection".
    static constexpr const char* GAME_DATA = "R2FTZUNVBG";
    static constexpr const char* IconFile = "AppIcon.png";
    static constexpr const char* VersionFile = "ver";
    // What a missing version file reads as.
    static constexpr const char* DefaultVersion = "1.0";

    static DataManagerLoader& Instance();
    // Drops the loader (its log hook, its view bridge); the next Instance is a fresh one. Main thread.
    static void Reset();
    // Fills the UI framework's start-up and heartbeat hooks with Setup and RefreshUserDetail.
    static void InstallHooks();

    DataManagerLoader();
    ~DataManagerLoader();
    DataManagerLoader(const DataManagerLoader&) = delete;
    DataManagerLoader& operator=(const DataManagerLoader&) = delete;

    // Off: Setup asks for no address and counts it as loaded (the offline test battle).
    static inline bool RequestAddress = true;

    // Set once the account-centre address request has ended, whichever way; never cleared.
    bool UrlLoaded() const { return urlLoaded_; }

    // Once, on the main thread of a running engine, from the UI root's start.
    void Setup(ChannelCode channel);
    // The heartbeat: a silent player-detail refresh once the account is known to be valid.
    void RefreshUserDetail();

    // The steps of Setup, each usable alone.
    void CopyGameDataIfNeeded();
    // Copies `source` over `destination` (its folder made) through a temporary file beside it, so a
    // cut copy never leaves a half file. Without `overwrite` an existing destination stays. `accept`
    // may refuse the source's bytes. False when nothing was copied.
    static bool CopyFile(const std::string& source, const std::string& destination, bool overwrite,
                         bool (*accept)(std::string_view bytes) = nullptr);
    // The version text of the last design-data copy, trimmed; DefaultVersion without the file.
    std::string ReadVersion() const;
    // Writes the application version to the version file. False when it could not.
    bool WriteVersion() const;
    // The engine log's handler, on any thread: errors and exceptions are reported from the main thread.
    void Application_logMessageReceived(const std::string& condition, const std::string& stackTrace,
                                        Platform::LogType type);

    // Whether `bytes` can be the store's file: at least its header, starting with its tag.
    static bool IsStoreFile(std::string_view bytes);

private:
    // What the log handler shares with the threads that log: it outlives the loader.
    struct LogShared;

    void LoadUrl();
    void OnUrlFailed(const std::shared_ptr<Zentro::Glimmark::Model::RespBase>& reply);
    void ReportOnMainThread(const std::string& condition, const std::string& stackTrace, bool raisedWhileBoxShows);
    static void Post(const std::shared_ptr<LogShared>& shared, const std::string& condition,
                     const std::string& stackTrace, Platform::LogType type);

    std::atomic<bool> urlLoaded_{false};
    bool setUp_ = false;
    std::shared_ptr<LogShared> log_;
    Platform::EngineLog::MessageEvent::Scoped logHook_;
    std::unique_ptr<SyncViewSystem> bridge_;
};
