/*
 * Gathers the columns of one town-hall task: its texts, level and ability requirements, hero
 * count, bread cost, experience and duration. The item rewards are not here but in GDTownItem
 * rows. costTime counts minutes, so code that works in seconds must multiply it by 60: a costTime
 * of 90 is an hour and a half, or 5400 seconds.
 */
#pragma once
// A town-hall task, on which a team of heroes is sent for costTime minutes.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDTownTask : public GameDataBase {
#define GDTownTask_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, taskName)                    \
    PROP(int32_t, qualityType)                     \
    PROP(std::string, taskDesc)                    \
    PROP(std::string, features)                    \
    PROP(int32_t, taskType)                        \
    PROP(int32_t, reqLv)                           \
    PROP(int32_t, maxLv)                           \
    PROP(int32_t, reqAbility)                      \
    PROP(float, abilityRate)                       \
    PROP(float, baseRate)                          \
    PROP(int32_t, vip)                             \
    PROP(int32_t, enemyId)                         \
    PROP(int32_t, cardCount)                       \
    PROP(int32_t, costBread)                       \
    PROP(int32_t, userExp)                         \
    PROP(int32_t, cardExp)                         \
    PROP(int32_t, costTime)
    GLIM_RECORD(GDTownTask, GameDataBase, GDTownTask_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
