#include "dataengine/RegenBodyToken.h"

#include <exception>

#include "model/core/DateTimeHelper.h"
#include "model/data/ReqBase.h"

namespace Zentro::Glimmark::DataEngine {

std::optional<std::string> RegenBodyToken(const std::optional<std::string>& body, bool isTimeOut) {
    if (!body || body->empty()) return std::nullopt;
    try {
        return Model::ReqBase::RewriteForResend(*body, Model::DateTimeHelper::ParseNow(), isTimeOut);
    } catch (const std::exception&) {
        return body;  // sent again as it was, with its old time and token
    }
}

}  // namespace Zentro::Glimmark::DataEngine
