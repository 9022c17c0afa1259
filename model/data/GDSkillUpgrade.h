#pragma once
// The level-up cost of all skills of one trigger kind; filed by skillType, whatever its tid.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSkillUpgrade : public GameDataBase {
#define GDSkillUpgrade_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, skillType)                           \
    PROP(int32_t, initCoin)                            \
    PROP(int32_t, levelUp)                             \
    PROP(int32_t, reqQuality)                          \
    PROP(int32_t, reqLv)
    GLIM_RECORD(GDSkillUpgrade, GameDataBase, GDSkillUpgrade_PROPERTIES)

public:
    int32_t GetDictonaryKey() const override { return skillType(); }
};

}  // namespace Zentro::Glimmark::Model
