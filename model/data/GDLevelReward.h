/*
 * Defines a drop row that holds float chances beside the whole-number item and count, and that can
 * also be used as an IItemInfo entry.
 */
#pragma once
// A possible drop of a stage; also the reward rows of a battle result.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

// The object has two bases; go from one to the other through GDLevelReward or a dynamic_cast,
// since a reinterpret_cast would not adjust the address.
class GDLevelReward : public GameDataBase, public IItemInfo {
#define GDLevelReward_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, subLevelId)                         \
    PROP(int32_t, itemId)                             \
    PROP(float, itemRate)                             \
    PROP(int32_t, itemCount)                          \
    PROP(int32_t, isShow)                             \
    PROP(int32_t, isExtra)                            \
    PROP(float, criticalRate)                         \
    PROP(float, criticalValue)                        \
    PROP(int32_t, isGal)
    GLIM_RECORD(GDLevelReward, GameDataBase, GDLevelReward_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
