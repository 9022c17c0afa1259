#pragma once
// An operation whose body is read from a record it was not given sends nothing: its failure
// delegate hears of it as a parameter error, so the caller does not wait for a reply that never
// comes, and the account is left as it was.
#include <string>

#include "dataengine/HttpBase.h"
#include "dataengine/LogHelper.h"

namespace Zentro::Glimmark::DataEngine {

inline void MissingArgument(const HttpCompletedEventHandler<Model::RespBase>& failedEvent, const std::string& path) {
    Log::LogHelper::Warning("{0}: called without the record its body needs", path);
    if (!failedEvent) return;
    auto r = HttpBase::createRespBase<Model::RespBase>(Model::ErrorPathType::eptParamError, false,
                                                       std::string("The request lacks its record"), path);
    r->failureDetail(path + ": not sent, called without the record its body needs");
    failedEvent(r);
}

}  // namespace Zentro::Glimmark::DataEngine
