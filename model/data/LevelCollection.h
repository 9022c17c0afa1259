/*
 * Declares a record whose properties are the seven level tables, each a shared list of shared
 * rows. GameDictionary expands the same property macro, so a table listed here is also part of a
 * design-data update.
 */
#pragma once
// The level tables of the table store; a list is null until data for it arrives.
#include "model/data/CollectionBase.h"
#include "model/data/GDLevelCard.h"
#include "model/data/GDLevelData.h"
#include "model/data/GDLevelInfo.h"
#include "model/data/GDLevelReward.h"
#include "model/data/GDLevelStar.h"
#include "model/data/GDLevelTreasure.h"
#include "model/data/GDSubLevel.h"

namespace Zentro::Glimmark::Model {

class LevelCollection : public CollectionBase {
// The order counts beyond this class: in GameDictionary these tables come after the skill tables
// and before the system tables, in the sequence given here.
#define LevelCollection_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<GDLevelCard>>>, LevelCards)       \
    PROP(Ptr<List<Ptr<GDLevelInfo>>>, LevelInfos)       \
    PROP(Ptr<List<Ptr<GDSubLevel>>>, SubLevels)         \
    PROP(Ptr<List<Ptr<GDLevelStar>>>, LevelStars)       \
    PROP(Ptr<List<Ptr<GDLevelData>>>, LevelDatas)       \
    PROP(Ptr<List<Ptr<GDLevelReward>>>, LevelRewards)   \
    PROP(Ptr<List<Ptr<GDLevelTreasure>>>, LevelTreasures)
    GLIM_RECORD(LevelCollection, CollectionBase, LevelCollection_PROPERTIES)
};
GLIM_EXTERN_PROPERTY_TYPES(LevelCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
