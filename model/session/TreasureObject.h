#pragma once
// One treasure chest offer; also the buy request. tid is the chest's design id.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class TreasureObject : public ObjectBase {
// isFree: the chest opens for free now (in the buy request: this opening is the free one).
// lastFreeSecond is the server's seconds to the next free opening, negative when none follows;
// the free-opening timer runs from treasureTime (ms).
#define TreasureObject_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, buyCount)                            \
    PROP(bool, isFree)                                 \
    PROP(bool, isPromotion)                            \
    PROP(int32_t, oldPrice)                            \
    PROP(int32_t, nowPrice)                            \
    PROP(int32_t, lastFreeSecond)                      \
    PROP(int64_t, treasureTime)
    GLIM_RECORD(TreasureObject, ObjectBase, TreasureObject_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
