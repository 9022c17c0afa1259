#include "dataengine/HttpBase.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <unordered_map>

#include "dataengine/HttpRetry.h"
#include "dataengine/ITimerManage.h"
#include "dataengine/LogHelper.h"
#include "model/account/AccData.h"
#include "model/account/ProviderManage.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/Format.h"
#include "model/core/JsonMapper.h"
#include "model/data/ReqBase.h"
#include "platform/engine/EngineLog.h"
#include "platform/net/HttpClient.h"

namespace Zentro::Glimmark::DataEngine {

using Model::ErrorPathType;
using Model::Ptr;
using Model::RespBase;

struct HttpBase::RoadState {
    int64_t reqOffset = 0;
    int64_t time = 0;
    bool isFailReq = false;
    int32_t failCount = 0;
    bool isDealView = true;
    std::shared_ptr<Model::IPopView> popView;

    void ClosePopView() {
        if (auto v = std::exchange(popView, nullptr)) v->Close();
    }
};

namespace {

int64_t Now() { return Model::DateTimeHelper::ParseNow(); }
Model::IViewSystem* Bridge() { return Model::ProviderManage::SharedInstance()->ViewSystem(); }
Model::IDataManage* Data() { return Model::ProviderManage::SharedInstance()->DataManage(); }
int32_t CurrentUserId() { return ParamHelper::UserIdSource ? ParamHelper::UserIdSource() : 0; }

// An absent text reads as empty, without a copy.
const std::string& TextOf(const std::optional<std::string>& text) {
    static const std::string none;
    return text ? *text : none;
}

// ---- base addresses: written on the main thread during start-up and login, read when a request
// is built; a lock keeps a read from seeing half a string.
std::mutex& UrlMutex() {
    static std::mutex m;
    return m;
}
std::string& CenterUrl() {
    static std::string url = "http://127.0.0.1:9500/api/";
    return url;
}
std::string& AccountUrl() {
    static std::string url = "http://127.0.0.1:9510/api/";
    return url;
}
bool SetUrl(std::string& target, const std::string& url) {
    {
        // Every login sets the same addresses again; they were checked when first set.
        std::lock_guard lock(UrlMutex());
        if (!url.empty() && target == url) return true;
    }
    if (!Platform::HttpClient::IsUsableAddress(url)) {
        Platform::EngineLog::Warning("A server address that is not http or https is ignored: " + url);
        return false;
    }
    std::lock_guard lock(UrlMutex());
    target = url;
    return true;
}

// ---- the duplicate guard
// The key stands for the address followed by the body, as one text. A 64-bit hash of it rather than
// its MD5 text: two sends collide as rarely, and it costs no digest, no hex text and no allocation.
using DuplicateKey = uint64_t;
DuplicateKey KeyOf(std::string_view url, std::string_view body) {
    constexpr size_t kKeptRoom = 64 * 1024;  // a large upload's room is not kept for the next send
    thread_local std::string text;
    text.assign(url);
    text.append(body);
    const DuplicateKey key = std::hash<std::string_view>{}(text);
    if (text.capacity() > kKeptRoom) std::string().swap(text);
    return key;
}

struct DuplicateTable {
    std::mutex mutex;
    std::unordered_map<DuplicateKey, int64_t> last;  // key -> time of its last accepted send
    std::deque<std::pair<int64_t, DuplicateKey>> order;

    // Drops the entries that no later send can match any more. An entry younger than `time`
    // (another thread took its time later but locked first, or the clock stepped back) can still
    // be matched by the next send, so it stays.
    void Prune(int64_t time) {
        while (!order.empty()) {
            const auto [at, key] = order.front();
            if (time - at < HttpBase::DuplicateWindowMs) break;
            auto it = last.find(key);
            if (it != last.end() && it->second == at) last.erase(it);
            order.pop_front();
        }
    }
};
DuplicateTable& Duplicates() {
    static DuplicateTable t;
    return t;
}

// The texts of transport failures, shown as they stand whatever the language.
const char* NetText(int32_t kind) {
    switch (kind) {
        case 2: return "当前网络不可用，请重试";
        case 6: return "网络请求超时，请重试";
        case 7: return "服务器处理失败，请重试";
        case 11: return "网络请求失败，请重试";
        default: return "网络连接失败，请重试";
    }
}

int32_t FailureKind(int32_t webState, const std::optional<std::string>& msg) {
    if (!msg || msg->empty()) return webState;
    if (msg->find("500") != std::string::npos) return 7;
    if (msg->find("404") != std::string::npos) return 11;
    if (msg->find("Host unreachable") != std::string::npos) return 2;
    return webState;
}

bool IsTestUser() {
    Model::IDataManage* dm = Data();
    Model::AccData* acc = dm ? dm->AccInfo() : nullptr;
    return acc && acc->UserInfo() && acc->UserInfo()->userGroup() == static_cast<int32_t>(Model::UserGroupType::ugTest);
}

// Sets isUpdateTimer for the steps that write a reply's values, and clears it on every way out.
class TimerPause {
public:
    TimerPause() : timers_(ITimerManage::Current()) {
        if (timers_) timers_->isUpdateTimer(true);
    }
    ~TimerPause() {
        if (timers_) timers_->isUpdateTimer(false);
    }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

private:
    ITimerManage* timers_;
};

using State = std::shared_ptr<HttpBase::RoadState>;
using CallPtr = std::shared_ptr<const HttpBase::Call>;

// ---- what a failure's detail says: "<operation> at <address>: <reason>"

std::string Detail(const HttpBase::Call& c, std::string_view reason) {
    return Model::Format("{0} at {1}: {2}", HttpBase::OperationOf(c.url), c.url, reason);
}

std::string Seconds(int32_t ms) {
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s";
}

// The transport's texts (platform/net/HttpResult.h) in words a person can act on.
std::string TransportReason(int32_t webState, const std::optional<std::string>& msg, int32_t timeOutMs) {
    if (!msg || msg->empty())
        return webState == 6 ? "no reply within " + Seconds(timeOutMs) + " (time-out)" : "an empty reply";
    const std::string& m = *msg;
    if (m.starts_with("HTTP ")) return "HTTP status " + m.substr(5);
    if (m == "Host unreachable") return "connection refused";
    if (m == "Host not found") return "no such host";
    if (m == "Timed out") return "the transfer timed out";
    if (m == "No reply") return "cut reply: the connection closed without a reply";
    if (m == "Connection lost") return "cut reply: the connection was lost during the reply";
    if (m == "Reply too large") return "the reply is over the transport's 32 MiB cap";
    if (m == "Bad reply") return "the reply is not valid HTTP";
    if (m == "Secure connection failed") return "the secure connection failed";
    return m;
}

std::string RefusalReason(const RespBase& r) {
    std::string text = r.desc();
    if (text.empty() && r.errorPath()) text = r.errorPath()->errDesc();
    std::string reason = "the server refused it with state " + std::to_string(r.state());
    return text.empty() ? reason : reason + " (" + text + ")";
}

const char* RecordName(HttpBase::RequiredRecord need) {
    switch (need) {
        case HttpBase::RequiredRecord::Obj: return "its record (obj)";
        case HttpBase::RequiredRecord::List: return "its list (list)";
        case HttpBase::RequiredRecord::VersionAndDic: return "its version or its tables (version, dic)";
        case HttpBase::RequiredRecord::None: break;
    }
    return "its record";
}

// `result` is never null: every caller makes or parsed one.
void doHttpFail(const State& s, const Ptr<RespBase>& result, const CallPtr& c, bool isTimeOut, int32_t failCount) {
    if (result->state() == static_cast<int32_t>(ErrorPathType::eptReloginError))
        Model::ProviderManage::SharedInstance()->IsAccountValid(false);
    if (result->failureDetail().empty()) result->failureDetail(Detail(*c, RefusalReason(*result)));
    Log::LogHelper::Warning("request failed: {0} [state {1}]", result->failureDetail(), result->state());
    if (!s->isDealView) return;
    const Ptr<Model::ErrorPath>& path = result->errorPath();
    std::string text = path ? path->errDesc() : std::string();
    s->ClosePopView();
    if (path) {
        std::shared_ptr<Model::IRetryHandler> handler;
        if (path->msgType() == static_cast<int32_t>(Model::MessageBoxType::mbtRetry))
            handler = std::make_shared<HttpRetry>(s->reqOffset, *c, isTimeOut, failCount);
        if (Model::IViewSystem* bridge = Bridge()) {
            if (!result->desc().empty()) text = result->desc();
            result->failView(bridge->ShowMsgView(static_cast<Model::MessageBoxType>(path->msgType()), text,
                                                 path->errPath(), handler));
        }
    }
    // Also without an error path: a login chain or a battle end must hear of the failure.
    if (c->failed) c->failed(result);
}

// A 406 made by the client, carrying what was sent and received and why it failed.
Ptr<RespBase> DataFailure(const HttpBase::Call& c, const std::optional<std::string>& text,
                          const std::optional<std::string>& error, std::string_view reason) {
    Ptr<RespBase> r = c.make();
    HttpBase::FillFailure(*r, ErrorPathType::eptDataError, false, std::nullopt, error);
    r->url(c.url);
    r->body(TextOf(c.body));
    r->resp(TextOf(text));
    r->failureDetail(Detail(c, reason));
    return r;
}

// A reply's parse, made where its transfer ended; read on the main thread after the hand-over.
struct ParsedReply {
    bool done = false;
    Ptr<RespBase> result;
    std::string why;  // the parse's error, when it threw

    void Parse(const HttpBase::Call& c, std::string_view text) {
        try {
            result = HttpBase::ParseReply(*c.replyType, text, c.isSimpleJson);
        } catch (const std::exception& e) {
            why = e.what();
        }
        done = true;
    }
};

void OnSuccess(const State& s, const CallPtr& c, const std::optional<std::string>& msg, ParsedReply& parsed) {
    // An empty reply never reached the transfer's hook.
    if (!parsed.done) parsed.Parse(*c, TextOf(msg));
    Ptr<RespBase> result = std::move(parsed.result);
    const std::string& why = parsed.why;
    if (!result) {
        std::string reason = !msg || msg->empty() ? std::string("an empty reply")
                             : why.empty()        ? std::string("the reply is not a JSON object")
                                                  : "the reply is not JSON the client can read: " + why;
        doHttpFail(s, DataFailure(*c, msg, std::nullopt, reason), c, false, 0);
        return;
    }
    result->url(c->url);
    result->body(TextOf(c->body));
    result->resp(TextOf(msg));
    if (!result->isSuccess()) {
        doHttpFail(s, result, c, false, 0);
        return;
    }
    if (const HttpBase::RequiredRecord need = HttpBase::RecordRequired(c->url); !c->hasRecord(*result, need)) {
        doHttpFail(s,
                   DataFailure(*c, msg, std::string("The reply holds no record"),
                               std::string("the reply of state 1 lacks ") + RecordName(need)),
                   c, false, 0);
        return;
    }

    s->ClosePopView();
    s->reqOffset = Now() - s->reqOffset;
    result->SetRequestOffset(s->reqOffset);
    Log::LogHelper::Debug("success request:{0},time:{1}ms", c->url, s->reqOffset);
    try {
        TimerPause pause;
        if (c->internal) c->internal(result);
        const Ptr<Model::ModData>& delta = result->modData();
        Model::IDataManage* dm = Data();
        if (delta && dm && dm->AccInfo()) delta->MargeAccData(CurrentUserId(), dm->AccInfo());
        const Ptr<Model::UserTimer> timer = delta ? delta->UserTimer() : nullptr;
        if (timer && timer->checkResetTime()) {
            if (ITimerManage* timers = ITimerManage::Current())
                timers->ResetUserTick(result->time(), timer->energyTime(), timer->skillPtTime(), timer->breadTime());
        }
    } catch (const std::exception& e) {
        Platform::EngineLog::Exception(e);
        doHttpFail(s,
                   DataFailure(*c, msg, std::string(e.what()),
                               std::string("the reply could not be applied: ") + e.what()),
                   c, false, 0);
        return;
    }
    if (!c->completed) return;
    try {
        c->completed(result);
    } catch (const std::exception& e) {
        Platform::EngineLog::Exception(e);
    }
}

void OnTransportFailure(const State& s, const CallPtr& c, int32_t webState, const std::optional<std::string>& msg,
                        int32_t timeOutMs) {
    Log::LogHelper::Debug("url:{0},time:{1}ms", c->url, Now() - s->time);
    int32_t kind = FailureKind(webState, msg);
    Ptr<RespBase> result = c->make();
    HttpBase::FillFailure(*result, ErrorPathType::eptNetError, true, msg, std::nullopt);
    result->url(c->url);
    result->body(TextOf(c->body));
    result->failureDetail(Detail(*c, TransportReason(webState, msg, timeOutMs)));
    if (!(IsTestUser() && msg && !msg->empty())) result->desc(NetText(kind));
    doHttpFail(s, result, c, kind == 6, s->failCount + 1);
}

}  // namespace

// ---------------------------------------------------------------- HttpBase

HttpBase::HttpBase() : s_(std::make_shared<RoadState>()), userId_(CurrentUserId()) {}

std::string HttpBase::CenterBaseUrl() {
    std::lock_guard lock(UrlMutex());
    return CenterUrl();
}
bool HttpBase::CenterBaseUrl(const std::string& url) { return SetUrl(CenterUrl(), url); }
std::string HttpBase::AccountBaseUrl() {
    std::lock_guard lock(UrlMutex());
    return AccountUrl();
}
bool HttpBase::AccountBaseUrl(const std::string& url) { return SetUrl(AccountUrl(), url); }

int64_t HttpBase::_time() const { return s_->time; }
bool HttpBase::_isFailReq() const { return s_->isFailReq; }
void HttpBase::_isFailReq(bool value) { s_->isFailReq = value; }
int32_t HttpBase::failCount() const { return s_->failCount; }
void HttpBase::failCount(int32_t value) { s_->failCount = value; }
bool HttpBase::IsDealView() const { return s_->isDealView; }
void HttpBase::IsDealView(bool value) { s_->isDealView = value; }
std::shared_ptr<Model::IPopView> HttpBase::_popView() const { return s_->popView; }

void HttpBase::BeginRequest(int64_t offset) { s_->reqOffset = offset; }
void HttpBase::EndRequest() { s_->reqOffset = Now() - s_->reqOffset; }
int64_t HttpBase::GetRequestOffset() const { return s_->reqOffset; }

bool HttpBase::CheckRequest(const std::string& url, const std::string& body, int64_t time) {
    const DuplicateKey key = KeyOf(url, body);
    DuplicateTable& t = Duplicates();
    std::lock_guard lock(t.mutex);
    t.Prune(time);
    auto [it, added] = t.last.try_emplace(key, time);
    if (!added) {
        if (time - it->second < DuplicateWindowMs && time >= it->second) return false;
        it->second = time;
    }
    t.order.emplace_back(time, key);
    return true;
}

size_t HttpBase::DuplicateTableSize() {
    DuplicateTable& t = Duplicates();
    std::lock_guard lock(t.mutex);
    return t.last.size();
}

void HttpBase::ClearDuplicateTable() {
    DuplicateTable& t = Duplicates();
    std::lock_guard lock(t.mutex);
    t.last.clear();
    t.order.clear();
}

HttpBase::RequiredRecord HttpBase::RecordRequired(std::string_view url) {
    // Every other operation is tolerant: its steps read its record only when present.
    static constexpr std::pair<std::string_view, RequiredRecord> table[] = {
        {"GameData/system_url", RequiredRecord::Obj},
        {"GameData/get_data_version", RequiredRecord::Obj},
        {"GameData/get_update_data", RequiredRecord::VersionAndDic},
        {"Account/login", RequiredRecord::Obj},
        {"Account/login_user_server", RequiredRecord::Obj},
        {"Account/get_acc_data", RequiredRecord::Obj},
        {"BattleLevel/begin_level_battle", RequiredRecord::Obj},
        {"BattleLevel/end_level_battle", RequiredRecord::Obj},
        {"Pvp/begin_pvp_battle", RequiredRecord::Obj},
        {"Pvp/end_pvp_battle", RequiredRecord::Obj},
        {"Expedition/get_expedition_battle_info", RequiredRecord::Obj},
        {"Town/get_town_task_list", RequiredRecord::List},
    };
    const std::string_view op = OperationOf(url);
    for (const auto& [path, need] : table)
        if (op == path) return need;
    return RequiredRecord::None;
}

std::string_view HttpBase::OperationOf(std::string_view url) {
    // Two single-character searches run in vector steps; one search for either character is a loop.
    url = url.substr(0, std::min(url.find('?'), url.find('#')));
    const size_t last = url.rfind('/');
    if (last == std::string_view::npos || last == 0) return url;
    const size_t before = url.rfind('/', last - 1);
    if (before == std::string_view::npos) return url;
    // "http://host/Op" has no controller: the host's slashes are not a segment.
    if (before > 0 && url[before - 1] == '/') return url.substr(last + 1);
    return url.substr(before + 1);
}

Ptr<RespBase> HttpBase::ParseReply(const Model::TypeInfo& replyType, std::string_view text, bool isSimpleJson) {
    Model::JsonMapper m;
    m.SimplifyList = isSimpleJson;
    m.MaxListRecords = MaxRecordsPerList;
    m.MaxRecords = MaxRecordsPerReply;
    m.WholeText = true;
    return std::dynamic_pointer_cast<RespBase>(m.ReadValue(replyType, text).record);
}

std::optional<std::string> HttpBase::RegenBodyToken(const std::optional<std::string>& body, bool isTimeOut) {
    if (!body || body->empty()) return std::nullopt;
    try {
        return Model::ReqBase::RewriteForResend(*body, Now(), isTimeOut);
    } catch (const std::exception&) {
        return body;  // sent again as it was, with its old time and token
    }
}

void HttpBase::FillFailure(RespBase& r, ErrorPathType errorType, bool retry, const std::optional<std::string>& msg,
                           const std::optional<std::string>& error) {
    r.desc(msg.value_or(""));
    r.error(error.value_or(""));
    r.state(static_cast<int32_t>(errorType));
    auto path = std::make_shared<Model::ErrorPath>();
    path->tid(static_cast<int32_t>(errorType));
    path->msgType(static_cast<int32_t>(retry ? Model::MessageBoxType::mbtRetry : Model::MessageBoxType::mbtSure));
    r.errorPath(path);
}

void HttpBase::Send(Call call) {
    RoadState& s = *s_;
    s.time = Now();
    const std::string& body = TextOf(call.body);
    if (!call.isRetry && !CheckRequest(call.url, body, s.time)) return;  // dropped without a sign

    AsyncWebClient wc(call.timeOut);
    if (call.isFile) {
        if (call.fileHander) wc.completedEvent().Subscribe(call.fileHander);
        wc.downLoadFile(call.url, body);
        return;
    }
    if (!s.isFailReq || s.reqOffset <= 0) BeginRequest(s.time);
    if (call.isRetry && s.failCount > 0) wc.setFailCount(s.failCount);
    // Before the post, so a reply can never arrive before its connecting view was asked for.
    if (s.isDealView) {
        if (Model::IViewSystem* bridge = Bridge()) s.popView = bridge->ShowConnectingView();
    }
    auto c = std::make_shared<const Call>(std::move(call));
    auto parsed = std::make_shared<ParsedReply>();
    auto onReply = [state = s_, c, parsed, timeOut = wc.timeOutSec()](
                       bool ok, int32_t webState, const std::optional<std::string>& msg, const std::any&) {
        if (ok) {
            OnSuccess(state, c, msg, *parsed);
        } else {
            OnTransportFailure(state, c, webState, msg, timeOut);
        }
    };
    // The reply is parsed on the transfer's thread: a large one costs the frame loop nothing.
    auto onArrival = [c, parsed](const std::string& text) { parsed->Parse(*c, text); };
    wc.postData(c->url, TextOf(c->body), std::move(onReply), std::move(onArrival));
}

// ---------------------------------------------------------------- HttpRetry

void HttpRetry::Retry() {
    HttpBase http;
    http._isFailReq(true);
    http.BeginRequest(time_);
    http.failCount(failCount_);
    HttpBase::Call c = call_;
    if (!c.isFile) c.body = HttpBase::RegenBodyToken(c.body, isTimeOut_);
    c.timeOut = 0;
    c.isRetry = true;
    http.Send(std::move(c));
}

}  // namespace Zentro::Glimmark::DataEngine
