#pragma once
// A level reached by adding experience, as the level bars of the result views show it.
#include <cstdint>

#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

struct Experience {
    int32_t Level = 0;    // the tid of the level row
    int32_t Exp = 0;      // experience inside that level
    int32_t Upgrade = 0;  // the span of that level
    bool IsFull = false;  // no further level can be reached
    int32_t endExp = 0;   // the total after the addition (for a hero, after the cap)
    Ptr<UpgradeExp> expInfo;
};

}  // namespace Zentro::Glimmark::Model
