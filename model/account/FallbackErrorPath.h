#pragma once
// The error path used where the design data has no row for a failure code.
#include <cstdint>

#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

// A new plain message box of that code, so a refusal never reads as allowed.
Ptr<ErrorPath> FallbackErrorPath(int32_t errorCode);

}  // namespace Zentro::Glimmark::Model
