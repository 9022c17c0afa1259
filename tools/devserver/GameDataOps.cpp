// The account centre's data operations: its address, the design-data version and update, error
// reports and stored battle records.
#include <string>
#include <vector>

#include "model/account/RespGameCollection.h"
#include "model/account/SystemUrl.h"
#include "model/data/ErrorReport.h"
#include "model/data/GameVersion.h"
#include "model/session/BattleRecord.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// A set systemUrl wins over the centre's own base; with none set, the client is told centerBase.
std::string SystemUrl(World& w, const WireRequest&) {
    auto url = std::make_shared<Model::SystemUrl>();
    url->url(w.systemUrl.value_or(w.centerBase));
    return w.Write(ObjectReply(url));
}

std::string DataVersion(World& w, const WireRequest&) {
    auto v = std::make_shared<RespGameVersion>();
    v->versionId(w.designs.Version());
    v->versionName(std::to_string(w.designs.Version()));
    // The flag is written only under a reload order; otherwise the field keeps its default.
    // UpdateData reads the same designReload, so the two answers agree.
    if (w.designReload) v->isReload(1);
    return w.Write(ObjectReply(v));
}

// What the client lacks at the version it holds; the whole data after a reload order.
std::string UpdateData(World& w, const WireRequest& request) {
    auto asked = PayloadOf<ReqGameVersion>(request);
    std::vector<std::string> empty;
    // The list may be absent from the payload, which counts as an empty one.
    if (asked->emptyList()) empty.assign(asked->emptyList()->begin(), asked->emptyList()->end());
    auto reply = std::make_shared<RespGameCollection>();
    auto v = std::make_shared<GameVersion>();
    v->versionId(w.designs.Version());
    v->versionName(std::to_string(w.designs.Version()));
    reply->version(v);
    // A reload order asks from version 0 whatever the client holds; without it, a client at
    // version 3 gets what Since answers for 3.
    reply->dic(w.designs.Since(w.designReload ? 0 : asked->versionId(), empty));
    return w.Write(reply);
}

std::string CheckReportError(World& w, const WireRequest& request) {
    auto asked = PayloadOf<ErrorReport>(request);
    auto r = std::make_shared<RespBase>();
    // A desc of "1" marks a token that ReportError has stored; an unknown token gets the same
    // reply without it, not a failure.
    if (w.reports.count(asked->token())) r->desc("1");
    return w.Write(r);
}

std::string ReportError(World& w, const WireRequest& request) {
    auto asked = PayloadOf<ErrorReport>(request);
    // Only the token is kept, for CheckReportError to look up; the rest of the report is dropped.
    w.reports.insert(asked->token());
    return w.Generic();
}

std::string DownloadBattleRecord(World& w, const WireRequest& request) {
    auto asked = PayloadOf<BattleRecord>(request);
    auto it = w.battleRecords.find(asked->tid());
    if (it == w.battleRecords.end()) return w.DataFailure(RespBase::ParamError, "No such battle record");
    // Records are held as JSON text, so each download parses a fresh object.
    return w.Write(ObjectReply(LitConverter::ToObject<Ptr<BattleRecord>>(it->second)));
}

std::string UploadBattleRecord(World& w, const WireRequest& request) {
    auto record = PayloadOf<BattleRecord>(request);
    // The server's number replaces any tid the client sent. It must be set before ToJson, so that
    // the stored text, its key and the reply agree.
    record->tid(w.nextRecord++);
    w.battleRecords[record->tid()] = LitConverter::ToJson(record, true);
    return w.Write(ObjectReply(record));
}

}  // namespace

// These handlers take no player: GameWorld::Handle runs centre operations before it looks one up.
void AddGameDataOps(OpTable& table) {
    table.Center("GameData/system_url", SystemUrl);
    table.Center("GameData/get_data_version", DataVersion);
    table.Center("GameData/get_update_data", UpdateData);
    table.Center("GameData/check_report_error", CheckReportError);
    table.Center("GameData/report_error", ReportError);
    table.Center("GameData/download_battle_record", DownloadBattleRecord);
    table.Center("GameData/upload_battle_record", UploadBattleRecord);
}

}  // namespace Zentro::Glimmark::DevServer
