#pragma once
// The answer of the purchase-price rule for buying an action a number of times.
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "model/account/BuyInfo.h"
#include "model/data/Enumerations.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class BuyActionInfo : public BuyInfo {
// price covers the asked purchases, nextPrice the one after them; error is null exactly when the
// purchase is allowed.
#define BuyActionInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, maxValue)                           \
    PROP(int32_t, priceType)                          \
    PROP(int32_t, price)                              \
    PROP(int32_t, nextPrice)                          \
    PROP(Ptr<ErrorPath>, error)
    GLIM_RECORD(BuyActionInfo, BuyInfo, BuyActionInfo_PROPERTIES)

public:
    // Marks the purchase as refused with the registered finder's path for `errorType`. Without a
    // finder or a row, a previous path is kept, and with none a plain message box of that code is
    // made, so the purchase never reads as allowed. `msg` and `e` are not used.
    void SetErrorCode(ErrorPathType errorType, std::optional<std::string_view> msg = std::nullopt,
                      const std::exception* e = nullptr);
};

}  // namespace Zentro::Glimmark::Model
