/*
 * Defines a pay package as two texts and two int32_t values; unlike GDPayProduct it has no
 * validity or payType fields.
 */
#pragma once
// A pay package; only stored.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDPayInfo : public GameDataBase {
#define GDPayInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, payName)                    \
    PROP(std::string, payDesc)                    \
    PROP(int32_t, osType)                         \
    PROP(int32_t, payCrystal)
    GLIM_RECORD(GDPayInfo, GameDataBase, GDPayInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
