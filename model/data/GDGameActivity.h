/*
 * Defines an event record that holds its period and its flag and read values as plain fields,
 * without testing them.
 */
#pragma once
// An event; delivered with the account and the event calls, not with the design tables.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDGameActivity : public GameDataBase {
// beginTime and endTime are int64_t while the other whole numbers are int32_t; narrowing them
// would lose values above 2147483647.
#define GDGameActivity_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, actName)                         \
    PROP(std::string, actDesc)                         \
    PROP(int32_t, actType)                             \
    PROP(int32_t, vip)                                 \
    PROP(int64_t, beginTime)                           \
    PROP(int64_t, endTime)                             \
    PROP(int32_t, actIcon)                             \
    PROP(std::string, reqVersion)                      \
    PROP(int32_t, flagId)                              \
    PROP(int32_t, flagItem)                            \
    PROP(float, flagValue)                             \
    PROP(int32_t, isRead)
    // isRead is stored as an int32_t, not a bool, so it can hold more than 0 and 1.
    GLIM_RECORD(GDGameActivity, GameDataBase, GDGameActivity_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
