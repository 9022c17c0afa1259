#pragma once
// The base of every API class and the one road every server operation takes: address, duplicate
// guard, connecting view, transport, reply parse, then the success steps (internal step, account
// delta merge, point-timer restart, completion) or the failure road (account invalidation, message
// or retry box, failure delegate).
//
// Replies are handled on the main thread (the transport hands them there). The per-request state
// lives in a shared block, so an API object may go away while its request is pending.
//
// Where the road differs from a plain reading of its design, on purpose:
// - the connecting view is asked for before the post, and closing it twice is harmless;
// - a failure without an error path still runs the failure delegate (only silent requests run none);
// - an exception in the internal step or the merge is logged and reported, then fails as 406;
// - the duplicate table forgets entries older than its window;
// - a reply with state 1 but without the record that the operation's steps read is a 406 failure
//   for the operations that need one (RecordRequired), and touches no account data;
// - a reply with text after its JSON value is not JSON (406), whichever form it is read in;
// - a reply past the reading bounds (records per list, records per reply) fails as 406;
// - a positive per-call time-out (LongConectTime) is honoured;
// - every failure carries a detail text for logs and terminals (RespBase::failureDetail): the
//   operation, its address and what failed; the message box keeps the user text.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dataengine/AsyncWebClient.h"
#include "dataengine/DataBase.h"
#include "dataengine/ParamHelper.h"
#include "model/account/IPopView.h"
#include "model/account/RespBase.h"
#include "model/core/TypeOf.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::DataEngine {

template <class T>
using HttpCompletedEventHandler = std::function<void(const Model::Ptr<T>&)>;

class HttpRetry;

class HttpBase : public DataBase {
public:
    HttpBase();
    HttpBase(const HttpBase&) = delete;
    HttpBase& operator=(const HttpBase&) = delete;

    // ---- base addresses. A new address is taken only when it is an http or https address with a
    // host; otherwise the old one stays and the setter answers false.
    static std::string CenterBaseUrl();
    static bool CenterBaseUrl(const std::string& url);
    static std::string AccountBaseUrl();
    static bool AccountBaseUrl(const std::string& url);

    std::string getCenterByPath(const std::string& path) const { return CenterBaseUrl() + path; }
    std::string getAccountByPath(const std::string& path) const { return AccountBaseUrl() + path; }

    // ---- the road
    template <class T>
    void doAsyncWeb(std::string url, std::optional<std::string> body, HttpCompletedEventHandler<T> completedEvent,
                    HttpCompletedEventHandler<Model::RespBase> failedEvent, bool isSimpleJson = true,
                    HttpCompletedEventHandler<T> internalEvent = nullptr, int32_t timeOut = 0, bool isRetry = false,
                    bool isFile = false, AsyncCompletedEventHandler fileHander = nullptr) {
        Call c = Erase<T>(std::move(url), std::move(body), std::move(completedEvent), std::move(failedEvent),
                          isSimpleJson, std::move(internalEvent));
        c.timeOut = timeOut;
        c.isRetry = isRetry;
        c.isFile = isFile;
        c.fileHander = std::move(fileHander);
        Send(std::move(c));
    }

    template <class T>
    void getAccountObject(const std::string& urlPath, HttpCompletedEventHandler<T> completedEvent,
                          HttpCompletedEventHandler<Model::RespBase> failedEvent) {
        doAsyncWeb<T>(getAccountByPath(urlPath), ParamHelper::getBaseParam(0), std::move(completedEvent),
                      std::move(failedEvent));
    }
    template <class T>
    void getCommonObject(const std::string& urlPath, HttpCompletedEventHandler<T> completedEvent,
                         HttpCompletedEventHandler<Model::RespBase> failedEvent) {
        doAsyncWeb<T>(getCenterByPath(urlPath), ParamHelper::getBaseParam(0), std::move(completedEvent),
                      std::move(failedEvent));
    }
    template <class T>
    void getCommonList(const std::string& className, HttpCompletedEventHandler<T> completedEvent,
                       HttpCompletedEventHandler<Model::RespBase> failedEvent) {
        doAsyncWeb<T>(getCenterByPath("common/get_common_list"), ParamHelper::getClassParam(className),
                      std::move(completedEvent), std::move(failedEvent));
    }

    // A client-made failure reply: state and error path `errorType` (msgType 2 with `retry`, else
    // 0), desc `msg`, error `error`.
    template <class T>
    static Model::Ptr<T> createRespBase(Model::ErrorPathType errorType, bool retry,
                                        const std::optional<std::string>& msg,
                                        const std::optional<std::string>& error) {
        auto r = std::make_shared<T>();
        FillFailure(*r, errorType, retry, msg, error);
        return r;
    }

    // ---- duplicate guard: false means drop. The key is a hash of the address followed by the body.
    static constexpr int64_t DuplicateWindowMs = 1000;
    static bool CheckRequest(const std::string& url, const std::string& body, int64_t time);
    static size_t DuplicateTableSize();
    static void ClearDuplicateTable();

    // The member a reply of an operation must carry because its steps read it; a reply of state 1
    // without it fails as 406 before any merge. A member present but empty (an empty list, a `dic`
    // with no table) is an answer.
    enum class RequiredRecord : uint8_t { None, Obj, List, VersionAndDic };
    static RequiredRecord RecordRequired(std::string_view url);
    // The operation an address calls: its last two path segments ("Account/login").
    static std::string_view OperationOf(std::string_view url);

    // What one reply may yield while it is read; past either, the reply fails as 406. A full
    // design update at the transport's 32 MiB cap stays well inside both.
    static constexpr size_t MaxRecordsPerList = 500000;
    static constexpr size_t MaxRecordsPerReply = 1000000;
    // The road's one reading of a reply text as `replyType` (a Ptr<T> of a reply type), in the
    // compact or the plain form: one JSON value and nothing after it, within the bounds above.
    // Throws JsonException naming what is wrong.
    static Model::Ptr<Model::RespBase> ParseReply(const Model::TypeInfo& replyType, std::string_view text,
                                                  bool isSimpleJson);

    void BeginRequest(int64_t offset);
    void EndRequest();
    int64_t GetRequestOffset() const;

    // A stored body with a fresh time and token, and after a time-out the first attempt's time as
    // reqTime (once). Null or empty gives null; a body that cannot be read comes back unchanged.
    // Never throws.
    static std::optional<std::string> RegenBodyToken(const std::optional<std::string>& body, bool isTimeOut);

    // ---- instance members
    int64_t _time() const;
    int32_t LongConectTime() const { return LongConectTime_; }
    bool _isFailReq() const;
    void _isFailReq(bool value);
    int32_t failCount() const;
    void failCount(int32_t value);
    bool IsDealView() const;
    void IsDealView(bool value);
    std::shared_ptr<Model::IPopView> _popView() const;
    int32_t userId() const { return userId_; }

    struct RoadState;
    // One request with its delegates, without its reply type (kept by the retry handler).
    struct Call {
        std::string url;
        std::optional<std::string> body;
        const Model::TypeInfo* replyType = nullptr;  // Ptr<T> of the reply type
        Model::Ptr<Model::RespBase> (*make)() = nullptr;
        bool (*hasRecord)(const Model::RespBase&, RequiredRecord) = nullptr;
        std::function<void(const Model::Ptr<Model::RespBase>&)> completed;
        std::function<void(const Model::Ptr<Model::RespBase>&)> internal;
        HttpCompletedEventHandler<Model::RespBase> failed;
        bool isSimpleJson = true;
        int32_t timeOut = 0;
        bool isRetry = false;
        bool isFile = false;
        AsyncCompletedEventHandler fileHander;
    };

    // The road itself, without the reply type.
    void Send(Call call);
    // createRespBase on a reply already made.
    static void FillFailure(Model::RespBase& r, Model::ErrorPathType errorType, bool retry,
                            const std::optional<std::string>& msg, const std::optional<std::string>& error);

private:
    // A caller that reads the reply as a type without the named member (a plain RespBase) reads
    // no record, so there is none to miss.
    template <class T>
    static bool HasRecord(const T& r, RequiredRecord need) {
        switch (need) {
            case RequiredRecord::None: break;
            case RequiredRecord::Obj:
                if constexpr (requires { r.obj() == nullptr; }) return r.obj() != nullptr;
                break;
            case RequiredRecord::List:
                if constexpr (requires { r.list() == nullptr; }) return r.list() != nullptr;
                break;
            case RequiredRecord::VersionAndDic:
                if constexpr (requires { r.version() == nullptr && r.dic() == nullptr; })
                    return r.version() != nullptr && r.dic() != nullptr;
                break;
        }
        return true;
    }

    template <class T>
    static Call Erase(std::string url, std::optional<std::string> body, HttpCompletedEventHandler<T> completed,
                      HttpCompletedEventHandler<Model::RespBase> failed, bool isSimpleJson,
                      HttpCompletedEventHandler<T> internal) {
        static_assert(std::is_base_of_v<Model::RespBase, T>, "a reply type derives from RespBase");
        Call c;
        c.url = std::move(url);
        c.body = std::move(body);
        c.replyType = &Model::TypeOf<Model::Ptr<T>>();
        c.make = []() -> Model::Ptr<Model::RespBase> { return std::make_shared<T>(); };
        c.hasRecord = [](const Model::RespBase& r, RequiredRecord need) {
            return HasRecord(static_cast<const T&>(r), need);
        };
        if (completed)
            c.completed = [f = std::move(completed)](const Model::Ptr<Model::RespBase>& r) {
                f(std::static_pointer_cast<T>(r));
            };
        if (internal)
            c.internal = [f = std::move(internal)](const Model::Ptr<Model::RespBase>& r) {
                f(std::static_pointer_cast<T>(r));
            };
        c.failed = std::move(failed);
        c.isSimpleJson = isSimpleJson;
        return c;
    }

    std::shared_ptr<RoadState> s_;
    int32_t LongConectTime_ = 30000;
    int32_t userId_ = 0;
};

}  // namespace Zentro::Glimmark::DataEngine
