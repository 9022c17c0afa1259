/*
 * Defines a single stat of an item, named by the text propertyName, so an item with several stats
 * takes several rows.
 */
#pragma once
// One stat value of an item.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDItemValue : public GameDataBase {
#define GDItemValue_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, sourceId)                         \
    PROP(int32_t, itemId)                           \
    PROP(std::string, propertyName)                 \
    PROP(float, itemValue)                          \
    PROP(int32_t, valueType)
    GLIM_RECORD(GDItemValue, GameDataBase, GDItemValue_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
