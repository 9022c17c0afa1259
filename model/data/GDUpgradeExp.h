#pragma once
// The experience and limits of one level, for players and heroes; the row's id is the level.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDUpgradeExp : public GameDataBase {
#define GDUpgradeExp_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userLv)                            \
    PROP(int32_t, cardLv)                            \
    PROP(int32_t, upUserLv)                          \
    PROP(int32_t, upCardLv)                          \
    PROP(int32_t, maxFirend)                         \
    PROP(int32_t, maxEnergy)                         \
    PROP(int32_t, addEnergy)                         \
    PROP(int32_t, maxSkill)
    GLIM_RECORD(GDUpgradeExp, GameDataBase, GDUpgradeExp_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
