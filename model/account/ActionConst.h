#pragma once
// Bases of the action id ranges.
#include <cstdint>

namespace Zentro::Glimmark::Model {

class ActionConst {
public:
    static constexpr int32_t MaxPointAction = 100;
    static constexpr int32_t DailyGroupAction = 1000;
    static constexpr int32_t TackInfoAction = 10000;
    static constexpr int32_t LogAction = 30000;
};

}  // namespace Zentro::Glimmark::Model
