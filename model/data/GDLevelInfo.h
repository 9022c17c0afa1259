/*
 * Defines a world map level as plain data, with its entry settings as whole numbers and its day
 * and feature settings as texts.
 */
#pragma once
// A level of the world map; tid is the level id.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDLevelInfo : public GameDataBase {
// openDays, necessaryFeatures, recommendFeatures and teamNo are strings that this class neither
// splits nor checks, so code that reads them has to handle an empty text.
#define GDLevelInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, levelName)                    \
    PROP(std::string, levelDesc)                    \
    PROP(std::string, recommendDesc)                \
    PROP(float, X)                                  \
    PROP(float, Y)                                  \
    PROP(int32_t, reqLv)                            \
    PROP(int32_t, sweepLv)                          \
    PROP(int32_t, limitCount)                       \
    PROP(std::string, openDays)                     \
    PROP(int32_t, sceneId)                          \
    PROP(int32_t, reqFriend)                        \
    PROP(std::string, necessaryFeatures)            \
    PROP(std::string, recommendFeatures)            \
    PROP(std::string, teamNo)
    GLIM_RECORD(GDLevelInfo, GameDataBase, GDLevelInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
