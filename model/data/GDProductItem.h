#pragma once
// One content row of a paid product; only stored.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDProductItem : public GameDataBase {
#define GDProductItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, productId)                          \
    PROP(int32_t, giveType)                           \
    PROP(int32_t, itemId)                             \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDProductItem, GameDataBase, GDProductItem_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
