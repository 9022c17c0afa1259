/*
 * Keeps the game's design data in step with the server and sends error reports. A sync runs from
 * LoadUpdateData, which loads the local cache and asks for the server's version, through
 * UpdateData and OnUpdateReply, which merge and save newer data, to doCallBack, which queues the
 * rebuild of the dictionaries, fetches pictures not yet stored and then completes.
 * LoadLocalDataExt does the local part without a request. The collection in use belongs to
 * DataManage; _GameInfo is this object's pointer to it and is read again after each local load.
 * Reports pass a gate shared by the whole process.
 */
#include "dataengine/HttpGameData.h"

#include <deque>
#include <mutex>
#include <set>
#include <system_error>

#include "dataengine/DataManage.h"
#include "dataengine/HttpDownImage.h"
#include "dataengine/LogHelper.h"
#include "dataengine/ParamHelper.h"
#include "model/core/DateTimeHelper.h"
#include "model/data/ClientException.h"
#include "model/data/ErrorReport.h"

namespace Zentro::Glimmark::DataEngine {

using Model::GameCollection;
using Model::Ptr;
using Model::RespBase;

namespace {

// Supplies the nowMs of AllowReport as well as the logged durations, so it must stay in
// milliseconds.
int64_t Now() { return Model::DateTimeHelper::ParseNow(); }

// Applies the configured constants from the collection's system rows; without a collection or its
// System the current constants stay.
void ResetConstOver(const GameCollection* collection) {
    if (!collection || !collection->System()) return;
    DataManage::Current().GameConfig()->ResetConst(collection->System()->SystemConfigs());
}

// The two members age differently: times is trimmed to the last minute, while tokens keeps each
// token let through until ResetReportGate.
struct ReportGate {
    std::mutex mutex;
    std::set<std::string> tokens;
    std::deque<int64_t> times;  // of the reports let through in the last minute
};
ReportGate& Gate() {
    // As the object is never deleted, a report made while static objects are being destroyed still
    // finds a live mutex.
    static ReportGate* gate = new ReportGate();  // lives to the end of the process
    return *gate;
}

// Shared by all HttpGameData objects, so LastSaveFailure can be asked without the object that ran
// the sync. Empty when the latest successful update reply led to no save error.
std::optional<HttpGameData::SaveFailure>& SaveFailed() {
    static std::optional<HttpGameData::SaveFailure> failure;
    return failure;
}

// An error raised while a report is being made or handled must not report again.
thread_local bool reporting = false;
// Remembers the former value so that scopes can nest: an inner one finds true and puts back true,
// and only the outermost returns the flag to false. The flag is per thread, so other threads can
// still report meanwhile.
struct ReportingScope {
    ReportingScope() : before(reporting) { reporting = true; }
    ~ReportingScope() { reporting = before; }
    ReportingScope(const ReportingScope&) = delete;
    ReportingScope& operator=(const ReportingScope&) = delete;
    bool before;
};

}  // namespace

HttpGameData::HttpGameData() : _Persistence(DataManage::Current().Persistence()) {}

std::shared_ptr<HttpGameData> HttpGameData::Create() { return std::shared_ptr<HttpGameData>(new HttpGameData()); }

// Progress is given out of 100. A sync reports 30 after the local load, 40 on the version reply,
// then 50, 55 and 60 around merge and save; without an update it stops at 40.
void HttpGameData::Progress(const ProcessChangedEventHandler& processEvent, int32_t process) const {
    if (!processEvent) return;
    processEvent(this, ProcessChangedEventArgs(100, process));
}

// ---------------------------------------------------------------- system address

void HttpGameData::LoadSystemUrl(HttpCompletedEventHandler<UrlReply> completedEvent, Completed failedEvent) {
    doAsyncWeb<UrlReply>(getCenterByPath("GameData/system_url"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent), true, nullptr, 30000);
}

// ---------------------------------------------------------------- the cache

void HttpGameData::doLoadLocalData() {
    // The cache is read once. The flag is cleared only after both load and regenBaseList
    // succeeded, so after an exception a later call tries again.
    if (!isLoadLocal) return;
    try {
        loadLocalData();
        _GameInfo->regenBaseList();
        isLoadLocal = false;
        if (_GameInfo->Card() && _GameInfo->Card()->CardInfos() && !_GameInfo->Card()->CardInfos()->empty())
            Log::LogHelper::Debug("load local data.");
    } catch (const std::exception& e) {
        Log::LogHelper::Debug("local data exception.");
        DataManage::Current().ReportException(e);
        // The load writes straight into the shared collection, so an exception can leave it half
        // filled. It is replaced, and the cached copy deleted, so that the next version request
        // does not build on it.
        ResetLocalCollection();
    }
}

void HttpGameData::loadLocalData() {
    _GameInfo = DataManage::Current().GameCollection();
    if (_Persistence) DataBase::LoadObjectInfo(_Persistence.get(), _GameInfo.get(), localKey, std::string());
}

void HttpGameData::ResetLocalCollection() {
    if (_Persistence) _Persistence->DeleteFileByKey(localKey);
    auto fresh = std::make_shared<GameCollection>();
    // A new object is installed instead of emptying the old one, so code still holding the former
    // pointer keeps its data.
    DataManage::Current().GameCollection(fresh);
    _GameInfo = fresh;
    _GameInfo->ResetCollection();
}

void HttpGameData::SaveGameInfo(Model::IDataPersistence* persistence, GameCollection* saveInfo,
                                const std::string& proName) {
    // If saving throws, regenBaseList is not reached; OnUpdateReply therefore calls it in its own
    // catch block.
    if (!saveInfo) return;
    if (persistence) DataBase::SaveObjectInfo(persistence, saveInfo, localKey, proName);
    saveInfo->regenBaseList();
}

// ---------------------------------------------------------------- the sync

std::optional<HttpGameData::SaveFailure> HttpGameData::LastSaveFailure() { return SaveFailed(); }

Ptr<Model::ReqGameVersion> HttpGameData::getReqGameVersion() {
    auto req = std::make_shared<Model::ReqGameVersion>();
    const Ptr<GameCollection>& held = DataManage::Current().GameCollection();
    if (held && held->version()) {
        req->versionId(held->version()->versionId());
        // The list goes along only with a real version. Holding version 12 sends 12 and the names
        // from GetEmptyList; holding none sends a request with neither set.
        if (req->versionId() > 0) {
            std::vector<std::string> empty = held->GetEmptyList();
            req->emptyList(std::make_shared<Model::List<std::string>>(empty.begin(), empty.end()));
        }
    }
    return req;
}

void HttpGameData::LoadUpdateData(Completed completedEvent, ProcessChangedEventHandler processEvent,
                                  Completed failedEvent) {
    // The local load must come first: getReqGameVersion below reads the version from the held
    // collection, and without the cache it would ask as if nothing were held.
    doLoadLocalData();
    _GameInfo = DataManage::Current().GameCollection();
    ResetConstOver(_GameInfo.get());
    Progress(processEvent, 30);
    // The callbacks hold self, so the object lives until the reply even if the caller lets go of
    // it. failedEvent is copied into the lambda because the request itself takes the original.
    auto self = shared_from_this();
    auto onVersion = [self, completedEvent = std::move(completedEvent), processEvent = std::move(processEvent),
                      failedEvent](const Ptr<VersionReply>& r) {
        self->Progress(processEvent, 40);
        const Ptr<Model::RespGameVersion>& v = r->obj();
        int32_t held = self->_GameInfo && self->_GameInfo->version() ? self->_GameInfo->version()->versionId() : 0;
        // With version 12 held, a reply of 13 starts an update and 12 does not, while isReload 1
        // starts one whatever the number. A reply without success also goes to doCallBack, which
        // passes it on to the caller.
        if (r->isSuccess() && v && (v->isReload() == 1 || v->versionId() > held)) {
            self->UpdateData(v, completedEvent, processEvent, failedEvent);
        } else {
            self->doCallBack(completedEvent, r, processEvent);
        }
    };
    doAsyncWeb<VersionReply>(getCenterByPath("GameData/get_data_version"),
                             ParamHelper::getObjectParam(getReqGameVersion()), std::move(onVersion),
                             std::move(failedEvent), true, nullptr, 30000);
}

// Asks for the data itself. Without a reload the target is the held collection, so the reply is
// merged in place.
void HttpGameData::UpdateData(const Ptr<Model::RespGameVersion>& version, Completed completedEvent,
                              ProcessChangedEventHandler processEvent, Completed failedEvent) {
    const bool reload = version && version->isReload() == 1;
    // A reload fills a fresh collection, asked for from version 0 with no list; the held one stays
    // until that has merged.
    Ptr<GameCollection> target = reload ? std::make_shared<GameCollection>() : _GameInfo;
    Ptr<Model::ReqGameVersion> req = reload ? std::make_shared<Model::ReqGameVersion>() : getReqGameVersion();
    gmTime = Now();
    auto self = shared_from_this();
    auto onData = [self, target, reload, completedEvent, processEvent](const Ptr<Model::RespGameCollection>& r) {
        self->OnUpdateReply(r, target, reload, completedEvent, processEvent);
    };
    doAsyncWeb<Model::RespGameCollection>(getCenterByPath("GameData/get_update_data"), ParamHelper::getObjectParam(req),
                                          onData, std::move(failedEvent), true, nullptr, 30000);
}

void HttpGameData::OnUpdateReply(const Ptr<Model::RespGameCollection>& reply, const Ptr<GameCollection>& target,
                                 bool reload, const Completed& completedEvent,
                                 const ProcessChangedEventHandler& processEvent) {
    if (reply->isSuccess()) {
        Log::LogHelper::Debug("Update Server Data:{0}", Now() - gmTime);
        Progress(processEvent, 50);
        target->MergeData(*reply);
        Log::LogHelper::Debug("MergeData:{0}", Now() - gmTime);
        // Equal version ids after the merge show that the target took the reply over. If a reload
        // fails this test, the held collection stays in use and nothing is saved, so the cache
        // keeps its former content.
        const bool merged = target->version() && reply->version() && reply->dic() &&
                            target->version()->versionId() == reply->version()->versionId();
        if (reload && merged) {
            DataManage::Current().GameCollection(target);
            _GameInfo = target;
        }
        Progress(processEvent, 55);
        // Cleared before the save, so that a failure from an earlier sync is not taken for one of
        // this sync.
        SaveFailed().reset();
        if (!reload || merged) {
            try {
                SaveGameInfo(_Persistence.get(), _GameInfo.get(), std::string());
            } catch (const std::exception& e) {
                // The tables stay in memory for this run; the next start asks for them again.
                Log::LogHelper::Error("SaveGameInfo failed:{0}", e.what());
                SaveFailure failure{e.what(), {}};
                // Only a std::system_error carries an error code; for other exceptions systemError
                // stays empty and what() is all there is.
                if (const auto* system = dynamic_cast<const std::system_error*>(&e))
                    failure.systemError = system->code().message();
                SaveFailed() = std::move(failure);
                _GameInfo->regenBaseList();
                DataManage::Current().ReportException(e);
            }
            Log::LogHelper::Debug("SaveGameInfo:{0}", Now() - gmTime);
        }
        ResetConstOver(_GameInfo.get());
        Progress(processEvent, 60);
    }
    // Runs for a failed reply too, so the caller's completion must check isSuccess itself.
    doCallBack(completedEvent, reply, processEvent);
}

// Rebuilds the dictionaries at once, unlike doCallBack, which queues the work.
void HttpGameData::DoDicData() {
    if (!_GameInfo) return;
    DataManage::Current().GameInfo()->RegenGameData(*_GameInfo, false);
}

// Both ends of a sync meet here, with and without an update. The rebuild is queued only for a
// successful result, but pictures and completion follow either way.
void HttpGameData::doCallBack(const Completed& completedEvent, const Ptr<RespBase>& result,
                              const ProcessChangedEventHandler&) {
    // The rebuild runs once whatever `completed` starts has its request on the wire, in the shadow of
    // that request; a reader of the dictionaries before then runs it first.
    if (result && result->isSuccess() && _GameInfo) DataManage::Current().RegenGameInfoLater(_GameInfo);
    loadHttpImage(completedEvent, result);
    DataManage::Current().RegenPending();
}

// Without a store no picture counts as present. loadHttpImage then lists them all, and
// HttpDownImage ends at the first one and still completes.
bool HttpGameData::checkFileByUrl(const std::string& url) {
    const auto& store = DataManage::Current().Persistence();
    return store && store->checkFileByUrl(url);
}

void HttpGameData::loadHttpImage(const Completed& completedEvent, const Ptr<RespBase>& result) {
    std::vector<std::string> images;
    std::set<std::string> seen;
    // Keeps the first use of each address that is not stored yet, in order. For a, b, a with b
    // already stored, the list is just a.
    auto take = [&](const std::string& url) {
        if (url.empty() || !seen.insert(url).second || checkFileByUrl(url)) return;
        images.push_back(url);
    };
    const Model::SystemCollection* system = _GameInfo ? _GameInfo->System().get() : nullptr;
    if (system && system->HeaderInfos()) {
        for (const auto& row : *system->HeaderInfos())
            if (row) take(row->imgUrl());
        if (system->SystemConfigs())
            for (const auto& row : *system->SystemConfigs())
                if (row && row->cextend() == "img") take(row->cvalue());
    }
    // completedEvent is called by one of the two branches: by the downloader once the list ends,
    // or directly when there is nothing to fetch.
    if (!images.empty()) {
        HttpDownImage::Create()->DownImages(completedEvent, result, std::move(images));
    } else if (completedEvent) {
        completedEvent(result);
    }
}

void HttpGameData::LoadLocalDataExt() {
    doLoadLocalData();
    // Read again because doLoadLocalData may have returned early without setting _GameInfo, or may
    // have put a fresh collection in place.
    _GameInfo = DataManage::Current().GameCollection();
    ResetConstOver(_GameInfo.get());
    DoDicData();
}

// ---------------------------------------------------------------- battle records

void HttpGameData::DownloadBattleRecord(int32_t tid, HttpCompletedEventHandler<RecordReply> completedEvent) {
    // Only the tid is filled in; the record serves as the search key and the full one comes with
    // the reply.
    auto record = std::make_shared<Model::BattleRecord>();
    record->tid(tid);
    doAsyncWeb<RecordReply>(getCenterByPath("GameData/download_battle_record"), ParamHelper::getObjectParam(record),
                            std::move(completedEvent), nullptr);
}

// Sends the caller's record as it stands and answers with the same reply type as the download.
void HttpGameData::UploadBattleRecord(const Ptr<Model::BattleRecord>& record,
                                      HttpCompletedEventHandler<RecordReply> completedEvent) {
    doAsyncWeb<RecordReply>(getCenterByPath("GameData/upload_battle_record"), ParamHelper::getObjectParam(record),
                            std::move(completedEvent), nullptr);
}

// ---------------------------------------------------------------- error reports

bool HttpGameData::AllowReport(const std::string& token, int64_t nowMs) {
    // Checking and recording happen under one lock, so two threads with the same token cannot both
    // be let through.
    ReportGate& g = Gate();
    std::lock_guard lock(g.mutex);
    // The local clock can be set back: a report from its "future" leaves the window too.
    std::erase_if(g.times, [nowMs](int64_t t) { return nowMs - t >= 60000 || t > nowMs; });
    // A report made at 1000 still counts at 60999 and leaves the window at 61000. A token is
    // recorded only when let through, so an error refused for the rate alone can be reported
    // later, whereas one already let through is refused.
    if (g.tokens.count(token) || g.times.size() >= static_cast<size_t>(MaxReportsPerMinute)) return false;
    g.tokens.insert(token);
    g.times.push_back(nowMs);
    return true;
}

// Forgets tokens and times together, so errors reported before can pass again.
void HttpGameData::ResetReportGate() {
    ReportGate& g = Gate();
    std::lock_guard lock(g.mutex);
    g.tokens.clear();
    g.times.clear();
}

// Works in two requests: first the token alone, then the full report if the server does not answer
// "1". True means that the first request was handed over, not that a report arrived; false means
// that it was refused here.
bool HttpGameData::ReportError(const std::exception& ex) {
    if (reporting) return false;
    ReportingScope scope;
    auto report = std::make_shared<Model::ErrorReport>();
    report->reportType(2);
    report->version(ParamHelper::Version);
    report->message(ex.what());
    if (const auto* ce = dynamic_cast<const Model::ClientException*>(&ex)) {
        report->codeStack(ce->StackTrace());
        report->systemInfo(ce->SystemInfo());
        report->isIde(ce->IsIde());
    }
    try {
        // Does nothing when ex has no nested exception; otherwise it throws the nested one, whose
        // text the handlers below store. Only one level is followed.
        std::rethrow_if_nested(ex);
    } catch (const std::exception& inner) {
        report->internalMsg(inner.what());
        if (const auto* ce = dynamic_cast<const Model::ClientException*>(&inner))
            report->internalStack(ce->StackTrace());
    } catch (...) {
        report->internalMsg("unknown exception");
    }
    // The token must exist before the gate is asked, since the gate recognises repeats by it; it
    // is generated after the fields above are filled.
    report->GenToken();
    if (!AllowReport(report->token(), Now())) return false;

    auto check = std::make_shared<Model::ErrorReport>();
    check->token(report->token());
    // Holds the report until the check is answered. A failed check ends it without sending the
    // report, and as the gate has already recorded the token, the same error is not tried again.
    auto step = [report](const Ptr<RespBase>& r) {
        if (!r || !r->isSuccess() || r->desc() == "1") return;
        // By the time the reply arrives the outer scope may be gone, so the step sets the guard
        // again around the second request.
        ReportingScope inner;
        auto http = HttpGameData::Create();
        http->IsDealView(false);
        http->doAsyncWeb<RespBase>(http->getCenterByPath("GameData/report_error"), ParamHelper::getObjectParam(report),
                                   nullptr, nullptr);
    };
    IsDealView(false);
    doAsyncWeb<RespBase>(getCenterByPath("GameData/check_report_error"), ParamHelper::getObjectParam(check), nullptr,
                         nullptr, true, step);
    return true;
}

}  // namespace Zentro::Glimmark::DataEngine
