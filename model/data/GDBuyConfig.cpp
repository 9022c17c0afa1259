/*
 * Prices purchases by evaluating the row's formula once per ordinal, either for one purchase or
 * summed over a run.
 */
#include "model/data/GDBuyConfig.h"

#include <algorithm>
#include <limits>

#include "model/core/parser/CalExpression.h"

namespace Zentro::Glimmark::Model {

int32_t GDBuyConfig::PriceOf(int32_t ordinal) const { return PriceOfPurchase(crytralCal(), ordinal); }

int64_t GDBuyConfig::TotalPrice(int32_t held, int32_t count) const {
    const std::string formula = crytralCal();
    // Widened before adding 1, so the largest int cannot overflow. With held 2 and count 3, first
    // is 3, last is 5, and ordinals 3, 4 and 5 are summed.
    const int64_t first = int64_t{std::max(held, 0)} + 1;
    // Ordinals past the int range cannot be priced.
    const int64_t last = std::min(first + count - 1, int64_t{std::numeric_limits<int32_t>::max()});
    int64_t sum = 0;
    for (int64_t k = first; k <= last; ++k) sum += PriceOfPurchase(formula, static_cast<int32_t>(k));
    return sum;
}

}  // namespace Zentro::Glimmark::Model
