#pragma once
// The arena and expedition tables of the table store; a list is null until data for it arrives.
#include "model/data/CollectionBase.h"
#include "model/data/GDExpeditionReward.h"
#include "model/data/GDPvpBattleItem.h"
#include "model/data/GDPvpHonor.h"

namespace Zentro::Glimmark::Model {

class PvpCollection : public CollectionBase {
#define PvpCollection_PROPERTIES(PROP, FIELD, GETTER)     \
    PROP(Ptr<List<Ptr<GDPvpHonor>>>, PvpHonors)           \
    PROP(Ptr<List<Ptr<GDPvpBattleItem>>>, PvpBattleItems) \
    PROP(Ptr<List<Ptr<GDExpeditionReward>>>, ExpeditionRewards)
    GLIM_RECORD(PvpCollection, CollectionBase, PvpCollection_PROPERTIES)
};
GLIM_EXTERN_PROPERTY_TYPES(PvpCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
