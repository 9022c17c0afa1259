/*
 * Defines a notice record of two texts, an osType and a 64-bit limitTime; the class holds the
 * limit but does not test it.
 */
#pragma once
// A server notice.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDNotifyInfo : public GameDataBase {
#define GDNotifyInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, notify)                        \
    PROP(std::string, version)                       \
    PROP(int32_t, osType)                            \
    PROP(int64_t, limitTime)
    GLIM_RECORD(GDNotifyInfo, GameDataBase, GDNotifyInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
