#pragma once
// The account centre's GameData controller: the system address, the design-data sync (cache load
// once per process, version check, update download, merge, save, constants, dictionaries, pictures),
// battle records and the two-step error report.
//
// Where the sync differs from a plain reading of its design, on purpose:
// - a reload order downloads into a fresh collection; the held data (in memory and in the store) is
//   replaced only once that download merged, so a failed reload keeps the old tables;
// - a cache save that throws is logged and reported, and the sync goes on with the data in memory;
//   LastSaveFailure tells the caller, so nothing claims the tables saved;
// - an update reply without its version or its `dic` fails as 406 on the road (nothing merged,
//   nothing saved), so the login chain fails instead of storing empty tables;
// - error reports have a re-entrancy guard, go out once per fingerprint per run and at most
//   MaxReportsPerMinute a minute.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dataengine/HttpBase.h"
#include "dataengine/ProcessChangedEventArgs.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespGameCollection.h"
#include "model/account/SystemUrl.h"
#include "model/data/GameCollection.h"
#include "model/data/GameVersion.h"
#include "model/session/BattleRecord.h"

namespace Zentro::Glimmark::DataEngine {

class HttpGameData : public HttpBase, public std::enable_shared_from_this<HttpGameData> {
public:
    using Completed = HttpCompletedEventHandler<Model::RespBase>;
    using UrlReply = Model::RespCommonObject<Model::Ptr<Model::SystemUrl>>;
    using VersionReply = Model::RespCommonObject<Model::Ptr<Model::RespGameVersion>>;
    using RecordReply = Model::RespCommonObject<Model::Ptr<Model::BattleRecord>>;

    static constexpr const char* localKey = "GameCollection";
    // True until the cache has been loaded once in this process.
    static inline std::atomic<bool> isLoadLocal{true};
    static constexpr int32_t MaxReportsPerMinute = 10;

    // The object must be held by a shared pointer: each step keeps it alive until its reply.
    static std::shared_ptr<HttpGameData> Create();

    void LoadSystemUrl(HttpCompletedEventHandler<UrlReply> completedEvent, Completed failedEvent);
    void LoadUpdateData(Completed completedEvent, ProcessChangedEventHandler processEvent, Completed failedEvent);
    void UpdateData(const Model::Ptr<Model::RespGameVersion>& version, Completed completedEvent,
                    ProcessChangedEventHandler processEvent, Completed failedEvent);
    static Model::Ptr<Model::ReqGameVersion> getReqGameVersion();

    // How the design-data save of the last update this process merged failed, or nothing when it
    // succeeded (or no update has been merged). Set before the progress reaches 60, so a progress
    // handler at 60 can tell "saved" from "in memory only". Main thread.
    struct SaveFailure {
        std::string message;      // the store's exception text, which names the file
        std::string systemError;  // the system's reason ("Permission denied"), when the store gave one
    };
    static std::optional<SaveFailure> LastSaveFailure();

    void doLoadLocalData();
    void loadLocalData();
    void ResetLocalCollection();
    static void SaveGameInfo(Model::IDataPersistence* persistence, Model::GameCollection* saveInfo,
                             const std::string& proName);
    void DoDicData();
    void doCallBack(const Completed& completedEvent, const Model::Ptr<Model::RespBase>& result,
                    const ProcessChangedEventHandler& processEvent);
    void loadHttpImage(const Completed& completedEvent, const Model::Ptr<Model::RespBase>& result);
    static bool checkFileByUrl(const std::string& url);
    // The offline load: the cache, the constants and the dictionaries, without a request.
    void LoadLocalDataExt();

    void DownloadBattleRecord(int32_t tid, HttpCompletedEventHandler<RecordReply> completedEvent);
    void UploadBattleRecord(const Model::Ptr<Model::BattleRecord>& record,
                            HttpCompletedEventHandler<RecordReply> completedEvent);

    // Silent and fire-and-forget: check the fingerprint, then send the whole report unless the
    // centre knows it. True when the gate let the report out (none goes out while one is made).
    bool ReportError(const std::exception& ex);
    // The report gate: false for a fingerprint already let through in this run, or when
    // MaxReportsPerMinute went out in the minute before `nowMs`.
    static bool AllowReport(const std::string& token, int64_t nowMs);
    static void ResetReportGate();

    const Model::Ptr<Model::GameCollection>& GameInfo() const { return _GameInfo; }

private:
    HttpGameData();
    void Progress(const ProcessChangedEventHandler& processEvent, int32_t process) const;
    void OnUpdateReply(const Model::Ptr<Model::RespGameCollection>& reply,
                       const Model::Ptr<Model::GameCollection>& target, bool reload, const Completed& completedEvent,
                       const ProcessChangedEventHandler& processEvent);

    std::shared_ptr<Model::IDataPersistence> _Persistence;
    Model::Ptr<Model::GameCollection> _GameInfo;
    int64_t gmTime = 0;
};

}  // namespace Zentro::Glimmark::DataEngine
