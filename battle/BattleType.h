/*
 * Names the kind of battle, which selects the chain attack factor.
 */
#pragma once
#include <cstdint>

namespace Zentro::Glimmark {

enum class BattleType : int32_t {
    PVE = 0,
    PVP = 1,
};

}  // namespace Zentro::Glimmark
