#pragma once
#include <cstdint>

namespace Zentro::Glimmark {

// How a gem takes part in a chain; the order of the values matters when directions merge.
enum class ChainingType : int32_t {
    None = 0,
    Undetermine = 1,
    Vertical = 2,
    Horizontal = 3,
    VerticalAndHorizontal = 4,
};

}  // namespace Zentro::Glimmark
