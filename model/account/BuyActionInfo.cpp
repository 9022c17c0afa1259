/*
 * Turns a refusal code into the error object that marks a purchase as refused.
 */
#include "model/account/BuyActionInfo.h"

#include "model/account/FallbackErrorPath.h"
#include "model/account/ProviderManage.h"

namespace Zentro::Glimmark::Model {

void BuyActionInfo::SetErrorCode(ErrorPathType errorType, std::optional<std::string_view>, const std::exception*) {
    const auto code = static_cast<int32_t>(errorType);
    if (IErrorPathFinder* finder = ProviderManage::SharedInstance()->ErrorPathFinder())
        if (Ptr<ErrorPath> path = finder->GetErrorPath(code)) {
            error(path);
            return;
        }
    // A specific path set earlier says more than the generic fallback, so it wins when the lookup
    // finds nothing.
    if (error()) return;
    error(FallbackErrorPath(code));
}

}  // namespace Zentro::Glimmark::Model
