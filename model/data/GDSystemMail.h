/*
 * Describes one mail by its texts, the vip and userLv columns and the times beginTime and endTime.
 * The two times are 64-bit while the other numbers are 32-bit, so passing them through an int32_t
 * can cut them off.
 */
#pragma once
// A system mail row of the server collection.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSystemMail : public GameDataBase {
#define GDSystemMail_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, mesTitle)                      \
    PROP(std::string, mesDesc)                       \
    PROP(int32_t, vip)                               \
    PROP(int32_t, userLv)                            \
    PROP(int32_t, readType)                          \
    PROP(int64_t, beginTime)                         \
    PROP(int64_t, endTime)                           \
    PROP(std::string, publisher)                     \
    PROP(std::string, mesItem)
    GLIM_RECORD(GDSystemMail, GameDataBase, GDSystemMail_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
