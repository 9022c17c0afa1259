#pragma once
#include <cstdint>

namespace Zentro::Glimmark {

// A unit's element, equal to the gem colour it draws energy from; 0 stands for none.
enum class Element : int32_t {
    Light = 1,
    Dark = 2,
    Fire = 3,
    Water = 4,
    Nature = 5,
};

}  // namespace Zentro::Glimmark
