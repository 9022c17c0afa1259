#pragma once
// The price of a purchasable action (the row's tid is the ActionType).
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDBuyConfig : public GameDataBase {
#define GDBuyConfig_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, buyTypeName)                  \
    PROP(std::string, internalCount)                \
    PROP(std::string, crytralCal)                   \
    PROP(int32_t, priceType)                        \
    PROP(int32_t, itemId)                           \
    PROP(int32_t, itemCount)                        \
    PROP(float, criticalRate)                       \
    PROP(float, criticalValue)
    GLIM_RECORD(GDBuyConfig, GameDataBase, GDBuyConfig_PROPERTIES)

public:
    // The price of the `ordinal`-th purchase (1 for the first); a formula without a value prices at 0.
    int32_t PriceOf(int32_t ordinal) const;
    // The price of `count` more purchases after `held` made: ordinals held + 1 to held + count, from
    // 1 when held is 0 or less; 0 for a count of 0 or less. Summed in 64 bits so dear ones do not wrap.
    int64_t TotalPrice(int32_t held, int32_t count) const;
};

}  // namespace Zentro::Glimmark::Model
