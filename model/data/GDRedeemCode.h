/*
 * Defines a redeem code record with a 64-bit begin and end, a maxCount and the text mesItem; the
 * class itself neither checks the period nor counts uses.
 */
#pragma once
// A redeem code row of the server collection.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDRedeemCode : public GameDataBase {
#define GDRedeemCode_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, mesCode)                       \
    PROP(std::string, mesTitle)                      \
    PROP(int32_t, maxCount)                          \
    PROP(int32_t, osType)                            \
    PROP(int64_t, beginTime)                         \
    PROP(int64_t, endTime)                           \
    PROP(std::string, mesItem)
    GLIM_RECORD(GDRedeemCode, GameDataBase, GDRedeemCode_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
