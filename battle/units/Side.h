#pragma once
#include <cstdint>

namespace Zentro::Glimmark {

// A team's side in battle. Not the design tables' skill side (Ally 0, Enemy 1): a skill's side
// becomes this one plus 1, and None stands for an undecided winner.
enum class Side : int32_t {
    None = 0,
    Ally = 1,
    Enemy = 2,
};

}  // namespace Zentro::Glimmark
