#pragma once
// Arena battle items by opponent grade; only received, stored and copied. No item entry: itemCount is a text.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDPvpBattleItem : public GameDataBase {
#define GDPvpBattleItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, battleType)                           \
    PROP(int32_t, itemId)                               \
    PROP(std::string, itemCount)
    GLIM_RECORD(GDPvpBattleItem, GameDataBase, GDPvpBattleItem_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
