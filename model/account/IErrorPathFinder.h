#pragma once
// Lookup of error-path rows by code; implemented by the data manager.
#include <cstdint>

#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class IErrorPathFinder {
public:
    virtual ~IErrorPathFinder() = default;

    // The error-path row whose key is `errorCode`; null when the design data is not loaded or has no
    // such row. Callers keep their previous error path on null.
    virtual Ptr<ErrorPath> GetErrorPath(int32_t errorCode) = 0;
};

}  // namespace Zentro::Glimmark::Model
