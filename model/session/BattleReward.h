#pragma once
// One drop of a level battle, bound to one enemy.
#include <cstdint>

#include "model/game/LevelRecords.h"

namespace Zentro::Glimmark::Model {

class BattleReward : public LevelReward {
// The enemy that drops it: the level-data row gotId, its gotIndex-th enemy counted from 0.
#define BattleReward_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, gotId)                             \
    PROP(int32_t, gotIndex)                          \
    PROP(int32_t, levelCardId)                       \
    PROP(int32_t, levelIndex)
    GLIM_RECORD(BattleReward, LevelReward, BattleReward_PROPERTIES)

public:
    BattleReward() = default;
    BattleReward(int32_t itemId, int32_t itemCount);
};

}  // namespace Zentro::Glimmark::Model
