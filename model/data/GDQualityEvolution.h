#pragma once
// One material of a hero's step from one quality to the next; material lists show it as an item.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDQualityEvolution : public GameDataBase, public IItemInfo {
#define GDQualityEvolution_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                                  \
    PROP(int32_t, qualityId)                               \
    PROP(int32_t, itemId)                                  \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDQualityEvolution, GameDataBase, GDQualityEvolution_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
