/*
 * Describes one drop by its level range, count limits and appearRate, tied to a chest by
 * treasureId. items is a text and not a single item id, so it needs parsing before use. isFree is
 * an int32_t rather than a bool and is read as a number.
 */
#pragma once
// A possible drop of a treasure chest.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDTreasureItem : public GameDataBase {
#define GDTreasureItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, treasureId)                          \
    PROP(int32_t, giveType)                            \
    PROP(std::string, items)                           \
    PROP(int32_t, beginLv)                             \
    PROP(int32_t, endLv)                               \
    PROP(int32_t, maxCount)                            \
    PROP(int32_t, itemMinCount)                        \
    PROP(int32_t, itemMaxCount)                        \
    PROP(int32_t, isFree)                              \
    PROP(float, appearRate)                            \
    PROP(int32_t, mastAppear)
    GLIM_RECORD(GDTreasureItem, GameDataBase, GDTreasureItem_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
