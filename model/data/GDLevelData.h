#pragma once
// One enemy placement of a stage.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDLevelData : public GameDataBase {
#define GDLevelData_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, subLevelId)                       \
    PROP(int32_t, levelType)                        \
    PROP(int32_t, levelCardId)                      \
    PROP(int32_t, levelIndex)                       \
    PROP(int32_t, orderIndex)                       \
    PROP(int32_t, cardCount)                        \
    PROP(int32_t, isShow)                           \
    PROP(int32_t, qualityId)                        \
    PROP(int32_t, star)                             \
    PROP(int32_t, cardLv)                           \
    PROP(int32_t, isBoss)                           \
    PROP(float, hpRate)                             \
    PROP(float, attackRate)                         \
    PROP(float, defenseRate)
    GLIM_RECORD(GDLevelData, GameDataBase, GDLevelData_PROPERTIES)

public:
    // Only isBoss 1 adds the boss share, although any positive isBoss makes a boss in battle.
    float getRewardRate() const;
};

}  // namespace Zentro::Glimmark::Model
