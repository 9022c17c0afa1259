/*
 * Builds a separate error path on each call, with the code as its tid and mbtSure as its box type.
 */
#include "model/account/FallbackErrorPath.h"

#include <memory>

#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

Ptr<ErrorPath> FallbackErrorPath(int32_t errorCode) {
    auto path = std::make_shared<ErrorPath>();
    path->tid(errorCode);
    path->msgType(static_cast<int32_t>(MessageBoxType::mbtSure));
    return path;
}

}  // namespace Zentro::Glimmark::Model
