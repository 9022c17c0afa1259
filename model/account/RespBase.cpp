/*
 * Implements how a reply envelope starts as a success and turns into a failure. The short forms
 * for parameter and server errors go through SetErrorCode, which asks the finder registered in
 * ProviderManage, while the password and common errors set their fields directly.
 */
#include "model/account/RespBase.h"

#include "model/account/ProviderManage.h"
#include "model/core/DateTimeHelper.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

RespBase::RespBase() {
    state(1);
    time(DateTimeHelper::ParseNow());
    modData(std::make_shared<ModData>());
}

bool RespBase::IsCanRetry() const {
    const Ptr<ErrorPath> path = errorPath();
    return path && path->msgType() == static_cast<int32_t>(MessageBoxType::mbtRetry);
}

void RespBase::ResetResultByError() {
    // Tests the path, not the state: a failure without a path keeps its delta.
    if (errorPath()) modData(nullptr);
}

void RespBase::SetErrorCode(int32_t errorType, std::optional<std::string_view> msg, const std::exception* e) {
    if (IErrorPathFinder* finder = ProviderManage::SharedInstance()->ErrorPathFinder())
        if (Ptr<ErrorPath> path = finder->GetErrorPath(errorType)) errorPath(path);
    state(errorType);
    // The null goes in through the property table. desc() then reads as empty, and the compact
    // JSON omits the key.
    if (msg)
        desc(std::string(*msg));
    else
        StaticClass().Find("desc")->Set(*this, PropertyValue(Value::Null()));
    if (e) error(std::string("server exception:") + e->what());
}

void RespBase::setParamError() {
    SetErrorCode(static_cast<int32_t>(ErrorPathType::eptParamError), std::nullopt, nullptr);
}

void RespBase::setServerError(const std::exception* e) {
    SetErrorCode(static_cast<int32_t>(ErrorPathType::eptServerApiError), std::nullopt, e);
}

void RespBase::setPwdError() {
    state(UserPwdError);
    desc("密码错误");
}

void RespBase::setCommonError(std::string_view msg, std::string_view error) {
    state(CommonError);
    desc(std::string(msg));
    this->error(std::string(error));
}

}  // namespace Zentro::Glimmark::Model
