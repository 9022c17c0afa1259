/*
 * Declares one group of the table store as a single property list, expanded here once inside the
 * class and once after it for the property types. The class adds no methods of its own:
 * CollectionBase finds these properties by name to merge, sort and report tables. The table
 * catalogue looks the same names up under the store's Daily property, so the two lists have to
 * agree.
 */
#pragma once
// The shop, pay, VIP, task, daily, town and treasure tables of the table store; a list is null until data for it arrives.
#include "model/data/CollectionBase.h"
#include "model/data/GDAchievement.h"
#include "model/data/GDBuyConfig.h"
#include "model/data/GDDailySign.h"
#include "model/data/GDDailyTask.h"
#include "model/data/GDDailyTaskItem.h"
#include "model/data/GDPayInfo.h"
#include "model/data/GDPayItem.h"
#include "model/data/GDPayProduct.h"
#include "model/data/GDProductItem.h"
#include "model/data/GDShopItem.h"
#include "model/data/GDTaskAction.h"
#include "model/data/GDTaskInfo.h"
#include "model/data/GDTaskItem.h"
#include "model/data/GDTaskStory.h"
#include "model/data/GDTownAbility.h"
#include "model/data/GDTownItem.h"
#include "model/data/GDTownQuality.h"
#include "model/data/GDTownTask.h"
#include "model/data/GDTreasureInfo.h"
#include "model/data/GDTreasureItem.h"
#include "model/data/GDVipPrivilege.h"

namespace Zentro::Glimmark::Model {

class DailyCollection : public CollectionBase {
// The row class is GD plus the table name without its last character: TaskStorys holds GDTaskStory
// rows. GetEmptyList cuts names the same way, so a table called TaskStories would be reported as
// TaskStorie.
#define DailyCollection_PROPERTIES(PROP, FIELD, GETTER)   \
    PROP(Ptr<List<Ptr<GDVipPrivilege>>>, VipPrivileges)   \
    PROP(Ptr<List<Ptr<GDPayProduct>>>, PayProducts)       \
    PROP(Ptr<List<Ptr<GDProductItem>>>, ProductItems)     \
    PROP(Ptr<List<Ptr<GDDailySign>>>, DailySigns)         \
    PROP(Ptr<List<Ptr<GDDailyTask>>>, DailyTasks)         \
    PROP(Ptr<List<Ptr<GDDailyTaskItem>>>, DailyTaskItems) \
    PROP(Ptr<List<Ptr<GDTaskAction>>>, TaskActions)       \
    PROP(Ptr<List<Ptr<GDBuyConfig>>>, BuyConfigs)         \
    PROP(Ptr<List<Ptr<GDTaskInfo>>>, TaskInfos)           \
    PROP(Ptr<List<Ptr<GDAchievement>>>, Achievements)     \
    PROP(Ptr<List<Ptr<GDTaskItem>>>, TaskItems)           \
    PROP(Ptr<List<Ptr<GDTaskStory>>>, TaskStorys)         \
    PROP(Ptr<List<Ptr<GDShopItem>>>, ShopItems)           \
    PROP(Ptr<List<Ptr<GDTreasureInfo>>>, TreasureInfos)   \
    PROP(Ptr<List<Ptr<GDTreasureItem>>>, TreasureItems)   \
    PROP(Ptr<List<Ptr<GDTownTask>>>, TownTasks)           \
    PROP(Ptr<List<Ptr<GDTownItem>>>, TownItems)           \
    PROP(Ptr<List<Ptr<GDTownAbility>>>, TownAbilitys)     \
    PROP(Ptr<List<Ptr<GDTownQuality>>>, TownQualitys)     \
    PROP(Ptr<List<Ptr<GDPayInfo>>>, PayInfos)             \
    PROP(Ptr<List<Ptr<GDPayItem>>>, PayItems)
    GLIM_RECORD(DailyCollection, CollectionBase, DailyCollection_PROPERTIES)
};
// Pairs with GLIM_DEFINE_PROPERTY_TYPES over the same list in DataRecords.cpp, so a property added
// to the list reaches both.
GLIM_EXTERN_PROPERTY_TYPES(DailyCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
