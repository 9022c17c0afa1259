#pragma once
// One row per star step; tid is the star count.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardStar : public GameDataBase {
#define GDCardStar_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, updateCoin)                      \
    PROP(int32_t, updateNumber)                    \
    PROP(int32_t, callNumber)                      \
    PROP(float, updateRate)                        \
    PROP(int32_t, subsidyNumber)
    GLIM_RECORD(GDCardStar, GameDataBase, GDCardStar_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
