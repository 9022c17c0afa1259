/*
 * Builds a hero record from a single field list that GLIM_RECORD takes as its third argument, so a
 * field is added with one PROP line.
 */
#pragma once
// One row per hero.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardInfo : public GameDataBase {
#define GDCardInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, vocationId)                      \
    PROP(std::string, cardName)                    \
    PROP(std::string, vocationName)                \
    PROP(std::string, features)
    GLIM_RECORD(GDCardInfo, GameDataBase, GDCardInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
