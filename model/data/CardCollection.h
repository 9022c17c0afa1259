#pragma once
// The hero tables of the table store; a list is null until data for it arrives.
#include "model/data/CollectionBase.h"
#include "model/data/GDCardData.h"
#include "model/data/GDCardFeature.h"
#include "model/data/GDCardInfo.h"
#include "model/data/GDCardQuality.h"
#include "model/data/GDCardResource.h"
#include "model/data/GDCardStar.h"
#include "model/data/GDCardUpgrade.h"
#include "model/data/GDCardVocation.h"

namespace Zentro::Glimmark::Model {

class CardCollection : public CollectionBase {
#define CardCollection_PROPERTIES(PROP, FIELD, GETTER)  \
    PROP(Ptr<List<Ptr<GDCardInfo>>>, CardInfos)         \
    PROP(Ptr<List<Ptr<GDCardData>>>, CardDatas)         \
    PROP(Ptr<List<Ptr<GDCardQuality>>>, CardQualitys)   \
    PROP(Ptr<List<Ptr<GDCardStar>>>, CardStars)         \
    PROP(Ptr<List<Ptr<GDCardVocation>>>, CardVocations) \
    PROP(Ptr<List<Ptr<GDCardUpgrade>>>, CardUpgrades)   \
    PROP(Ptr<List<Ptr<GDCardFeature>>>, CardFeatures)   \
    PROP(Ptr<List<Ptr<GDCardResource>>>, CardResources)
    GLIM_RECORD(CardCollection, CollectionBase, CardCollection_PROPERTIES)
};
GLIM_EXTERN_PROPERTY_TYPES(CardCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
