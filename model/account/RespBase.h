#pragma once
// The envelope of every server reply: whether the operation succeeded, the server time, the
// messages, how to present a failure, and the account delta. The data engine also records on it
// what it sent, what came back, how long the exchange took, and the message box it showed.
//
// Success is `state` 1 and nothing else. A failure without an error path is still a failure: the
// error path only says how to present it (none: no message box), never whether it happened.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/account/IPopView.h"
#include "model/account/ModData.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class RespBase : public ObjectBase {
// The first six come from the server; failView, url, body and resp are the client's own.
#define RespBase_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, state)                         \
    PROP(int64_t, time)                          \
    PROP(std::string, desc)                      \
    PROP(std::string, error)                     \
    PROP(Ptr<ErrorPath>, errorPath)              \
    PROP(Ptr<ModData>, modData)                  \
    PROP(Ptr<IPopView>, failView)                \
    PROP(std::string, url)                       \
    PROP(std::string, body)                      \
    PROP(std::string, resp)
    GLIM_RECORD(RespBase, ObjectBase, RespBase_PROPERTIES)
    GLIM_PLAIN_OBJECT

public:
    // Result codes of failures detected outside the error-path table.
    static constexpr int32_t ServerError = 10001;
    static constexpr int32_t UpdateError = 10002;
    static constexpr int32_t ParamError = 10003;
    static constexpr int32_t UserPwdError = 10004;
    static constexpr int32_t EmailFormatError = 10005;
    static constexpr int32_t CommonError = 10006;

    // state 1 (a reply without state succeeds), time the client clock now, an empty delta.
    RespBase();

    bool isSuccess() const { return state() == 1; }
    // Whether the failure may be re-sent: only an error path of the retry kind says so.
    bool IsCanRetry() const;

    // With an error path the delta is dropped; each kind also clears its result.
    virtual void ResetResultByError();

    // Takes the registered finder's path for `errorType` (keeps the previous one when there is
    // none), sets state and desc (a null msg clears desc), and with `e` the error detail.
    void SetErrorCode(int32_t errorType, std::optional<std::string_view> msg, const std::exception* e);
    void setParamError();
    void setServerError(const std::exception* e);
    // Leave the error path alone.
    void setPwdError();
    void setCommonError(std::string_view msg, std::string_view error);

    // What failed, for a log line or a terminal: set by the request road on every failure it
    // reports ("<operation> at <address>: <reason>", the reason naming the HTTP status, the
    // transport's reason, the refusal's state or the bad reply). The message box keeps `desc`.
    // Not serialised; empty on a success and on a reply the road did not handle.
    const std::string& failureDetail() const { return failureDetail_; }
    void failureDetail(std::string text) { failureDetail_ = std::move(text); }

    // Milliseconds between sending the request and accepting its reply.
    void SetRequestOffset(int64_t offset) { requestOffset_ = offset; }
    int64_t GetRequestOffset() const { return requestOffset_; }

    // A statement buffer for a server built on these records; the client does not use it.
    void AddActionSql(std::string_view sql) { actionSql_.append(sql); }
    const std::string& GetActionSql() const { return actionSql_; }
    bool checkExtSql() const { return !actionSql_.empty(); }

private:
    int64_t requestOffset_ = 0;
    std::string actionSql_;
    std::string failureDetail_;
};

}  // namespace Zentro::Glimmark::Model
