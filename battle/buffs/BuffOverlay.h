#pragma once
// How a member that already holds a buff of a name takes it again.
#include <cstdint>

namespace Zentro::Glimmark {

enum class BuffOverlay : int32_t {
    None = 0,
    Merge = 1,
    PreferGreat = 2,
    Custom = 99,
};

}  // namespace Zentro::Glimmark
