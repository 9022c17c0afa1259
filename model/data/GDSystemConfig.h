/*
 * Pairs a setting name in ckey with a text in cvalue; GameConst::ResetConst matches ckey exactly
 * to its property names and parses cvalue to the property's kind.
 */
#pragma once
// One server setting by name.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSystemConfig : public GameDataBase {
#define GDSystemConfig_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, ckey)                            \
    PROP(std::string, cvalue)                          \
    PROP(std::string, cextend)
    GLIM_RECORD(GDSystemConfig, GameDataBase, GDSystemConfig_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
