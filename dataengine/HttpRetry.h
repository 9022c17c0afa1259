#pragma once
// Sends a failed request again when the player confirms its retry box: a new plain HttpBase (so
// the connecting view shows), the first attempt's start time, the fail count, and a body with a
// fresh time and token; the duplicate guard is skipped. It holds the request without its reply
// type, so one class serves every operation.
#include <cstdint>

#include "dataengine/HttpBase.h"
#include "model/account/IRetryHandler.h"

namespace Zentro::Glimmark::DataEngine {

class HttpRetry : public Model::IRetryHandler {
public:
    HttpRetry(int64_t time, HttpBase::Call call, bool isTimeOut, int32_t failCount)
        : time_(time), call_(std::move(call)), isTimeOut_(isTimeOut), failCount_(failCount) {}

    void Retry() override;

    int64_t time() const { return time_; }
    bool isTimeOut() const { return isTimeOut_; }
    int32_t failCount() const { return failCount_; }
    const HttpBase::Call& call() const { return call_; }

private:
    int64_t time_;
    HttpBase::Call call_;
    bool isTimeOut_;
    int32_t failCount_;
};

}  // namespace Zentro::Glimmark::DataEngine
