#pragma once
// An in-game shop; the row's id is the shop type.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDShopConfig : public GameDataBase {
#define GDShopConfig_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, initHour)                          \
    PROP(int32_t, intervalTime)                      \
    PROP(float, appearRate)
    GLIM_RECORD(GDShopConfig, GameDataBase, GDShopConfig_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
