#pragma once
// The reward of one check-in day; the row's id is the day.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDDailySign : public GameDataBase, public IItemInfo {
#define GDDailySign_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, doubleVip)                        \
    PROP(int32_t, itemId)                           \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDDailySign, GameDataBase, GDDailySign_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
