/*
 * Defines a chest row that doubles as an IItemInfo entry; levelId and levelStar tell which chest
 * it belongs to, so a chest of three items takes three rows.
 */
#pragma once
// One item of a level's star chest.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDLevelTreasure : public GameDataBase, public IItemInfo {
#define GDLevelTreasure_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, levelId)                              \
    PROP(int32_t, levelStar)                            \
    PROP(int32_t, itemId)                               \
    PROP(float, itemRate)                               \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDLevelTreasure, GameDataBase, GDLevelTreasure_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
