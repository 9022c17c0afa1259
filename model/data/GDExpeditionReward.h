/*
 * Defines a reward row that is both a GameDataBase record and an IItemInfo entry, so code written
 * for IItemInfo can take it.
 */
#pragma once
// An expedition reward; only received, stored and copied.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDExpeditionReward : public GameDataBase, public IItemInfo {
#define GDExpeditionReward_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, expeditionIndex)                         \
    PROP(int32_t, expeditionType)                          \
    PROP(std::string, items)                               \
    PROP(int32_t, beginLv)                                 \
    PROP(int32_t, endLv)                                   \
    PROP(int32_t, itemId)                                  \
    PROP(int32_t, itemCount)                               \
    PROP(float, itemRate)                                  \
    PROP(float, criticalRate)                              \
    PROP(float, criticalValue)
    GLIM_RECORD(GDExpeditionReward, GameDataBase, GDExpeditionReward_PROPERTIES)

public:
    // The forwards go with the whole-number itemId and itemCount of the list; GDPvpBattleItem,
    // whose itemCount is a text, is no item entry for that reason.
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
