#pragma once
// A gift row of a VIP level.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDPayItem : public GameDataBase {
#define GDPayItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, payId)                          \
    PROP(int32_t, itemId)                         \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDPayItem, GameDataBase, GDPayItem_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
