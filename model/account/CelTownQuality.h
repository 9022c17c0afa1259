#pragma once
// A town-hall task grade with the tasks on offer, how many remain and the time to the next refresh.
#include <cstdint>

#include "model/core/TypeOf.h"
#include "model/game/DailyRecords.h"

namespace Zentro::Glimmark::Model {

class CelTownQuality : public TownQuality {
#define CelTownQuality_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<TownTask>>>, taskList)           \
    PROP(int32_t, lastCount)                           \
    PROP(int64_t, refreshCD)
    GLIM_RECORD(CelTownQuality, TownQuality, CelTownQuality_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
