#pragma once
// One enchant star of one item quality.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDEnchantConfig : public GameDataBase {
#define GDEnchantConfig_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, enchantName)                      \
    PROP(int32_t, enchantStar)                          \
    PROP(int32_t, qualityType)                          \
    PROP(int32_t, engrgyCount)                          \
    PROP(int32_t, totalEngrgy)                          \
    PROP(int32_t, enchantCoin)
    GLIM_RECORD(GDEnchantConfig, GameDataBase, GDEnchantConfig_PROPERTIES)

public:
    // An item of `quality` holding `energy` has reached this star; its star is the highest reached.
    bool IsReachedBy(int32_t quality, int32_t energy) const {
        return qualityType() == quality && totalEngrgy() <= energy;
    }
};

}  // namespace Zentro::Glimmark::Model
