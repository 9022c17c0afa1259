#pragma once
// An honour band of the arena ranking: ranks beginRank to endRank, both included.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDPvpHonor : public GameDataBase {
#define GDPvpHonor_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, beginRank)                       \
    PROP(int32_t, endRank)                         \
    PROP(int32_t, honor)                           \
    PROP(int32_t, addHonor)
    GLIM_RECORD(GDPvpHonor, GameDataBase, GDPvpHonor_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
