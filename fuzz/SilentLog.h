#pragma once
// Included by every harness: the debug log goes nowhere. A run makes thousands of inputs a second,
// and logging each rejected one would fill the disk, not find faults.
#include <string_view>

#include "model/core/Log.h"

namespace fuzz {
inline void DropLogLine(std::string_view) {}
inline const bool kLogSilenced = (Zentro::Glimmark::Model::SetLogSink(&DropLogLine), true);
}  // namespace fuzz
