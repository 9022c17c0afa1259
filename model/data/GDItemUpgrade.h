/*
 * Defines eight settings per item quality, four floats followed by four int32_t values, and does
 * no calculation on them.
 */
#pragma once
// Strengthening and enchanting settings of one item quality (the row's tid).
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDItemUpgrade : public GameDataBase {
// The energy needed for each enchant star is in GDEnchantConfig; enchantMax is a separate value
// that this class does not compare with those rows.
#define GDItemUpgrade_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(float, strengRate)                           \
    PROP(float, strengCritical)                       \
    PROP(float, strengCriticalRate)                   \
    PROP(float, enchantRate)                          \
    PROP(int32_t, initCoin)                           \
    PROP(int32_t, stepCoin)                           \
    PROP(int32_t, strengMax)                          \
    PROP(int32_t, enchantMax)
    GLIM_RECORD(GDItemUpgrade, GameDataBase, GDItemUpgrade_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
