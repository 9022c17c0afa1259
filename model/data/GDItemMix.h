/*
 * Defines one recipe line as mixItemId, sourceItemId and itemCount, so a recipe with three
 * materials takes three rows.
 */
#pragma once
// One material of a mixing recipe.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDItemMix : public GameDataBase {
#define GDItemMix_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, mixItemId)                      \
    PROP(int32_t, sourceItemId)                   \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDItemMix, GameDataBase, GDItemMix_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
