#pragma once
// A star count of the levels; filed by levelStar, whatever its tid.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDLevelStar : public GameDataBase {
#define GDLevelStar_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, levelStar)                        \
    PROP(float, hpRate)
    GLIM_RECORD(GDLevelStar, GameDataBase, GDLevelStar_PROPERTIES)

public:
    int32_t GetDictonaryKey() const override { return levelStar(); }
};

}  // namespace Zentro::Glimmark::Model
