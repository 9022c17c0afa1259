#pragma once
// The settings of one town-hall task grade, filed by that grade.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDTownQuality : public GameDataBase {
#define GDTownQuality_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, qualityType)                        \
    PROP(int32_t, reqAbility)                         \
    PROP(int32_t, refreshTime)
    GLIM_RECORD(GDTownQuality, GameDataBase, GDTownQuality_PROPERTIES)

public:
    int32_t GetDictonaryKey() const override { return qualityType(); }
};

}  // namespace Zentro::Glimmark::Model
