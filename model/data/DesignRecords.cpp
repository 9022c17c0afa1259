// The record classes of the design tables' rows, listed once: their descriptors are compiled here, and the
// catalogue makes each by its class name.
#include "model/data/DesignRecords.h"

#include "model/data/CardCollection.h"
#include "model/data/GDAchievement.h"
#include "model/data/GDBuyConfig.h"
#include "model/data/GDCardData.h"
#include "model/data/GDCardFeature.h"
#include "model/data/GDCardInfo.h"
#include "model/data/GDCardQuality.h"
#include "model/data/GDCardResource.h"
#include "model/data/GDCardSkill.h"
#include "model/data/GDCardStar.h"
#include "model/data/GDCardUpgrade.h"
#include "model/data/GDCardVocation.h"
#include "model/data/GDDailySign.h"
#include "model/data/GDDailyTask.h"
#include "model/data/GDDailyTaskItem.h"
#include "model/data/GDEnchantConfig.h"
#include "model/data/GDEnchantEngrgy.h"
#include "model/data/GDErrorPath.h"
#include "model/data/GDExpeditionReward.h"
#include "model/data/GDFunctionPath.h"
#include "model/data/GDGameActivity.h"
#include "model/data/GDHeaderInfo.h"
#include "model/data/GDItemGift.h"
#include "model/data/GDItemInfo.h"
#include "model/data/GDItemMix.h"
#include "model/data/GDItemType.h"
#include "model/data/GDItemUpgrade.h"
#include "model/data/GDItemValue.h"
#include "model/data/GDLevelCard.h"
#include "model/data/GDLevelData.h"
#include "model/data/GDLevelInfo.h"
#include "model/data/GDLevelReward.h"
#include "model/data/GDLevelStar.h"
#include "model/data/GDLevelTreasure.h"
#include "model/data/GDNotifyInfo.h"
#include "model/data/GDPayInfo.h"
#include "model/data/GDPayItem.h"
#include "model/data/GDPayProduct.h"
#include "model/data/GDProductItem.h"
#include "model/data/GDPvpBattleItem.h"
#include "model/data/GDPvpHonor.h"
#include "model/data/GDQualityEvolution.h"
#include "model/data/GDRedeemCode.h"
#include "model/data/GDShopConfig.h"
#include "model/data/GDShopItem.h"
#include "model/data/GDSkillBuf.h"
#include "model/data/GDSkillConfig.h"
#include "model/data/GDSkillMap.h"
#include "model/data/GDSkillUpgrade.h"
#include "model/data/GDSkillValue.h"
#include "model/data/GDSubLevel.h"
#include "model/data/GDSystemConfig.h"
#include "model/data/GDSystemMail.h"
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
#include "model/data/GDUpgradeExp.h"
#include "model/data/GDVipPrivilege.h"
#include "model/data/LevelCollection.h"
#include "model/data/SkillCollection.h"
#include "model/data/SystemCollection.h"

namespace Zentro::Glimmark::Model {

// Holds 64 classes: the sixty rows of the catalogue in DesignTables.cpp and four that belong to no
// table, GDGameActivity, GDNotifyInfo, GDRedeemCode and GDSystemMail. Entries are alphabetical,
// unlike the catalogue, whose order the fixture follows. A new row class needs its header included
// above and an entry here; if it has a table, it also needs a GLIM_TABLE line and a property in
// its collection. Every entry but the last ends in a backslash, because a line without one ends
// the macro, and a line comment inside would swallow the entries after it.
#define GLIM_DESIGN_RECORDS_(X) \
    X(GDAchievement)            \
    X(GDBuyConfig)              \
    X(GDCardData)               \
    X(GDCardFeature)            \
    X(GDCardInfo)               \
    X(GDCardQuality)            \
    X(GDCardResource)           \
    X(GDCardSkill)              \
    X(GDCardStar)               \
    X(GDCardUpgrade)            \
    X(GDCardVocation)           \
    X(GDDailySign)              \
    X(GDDailyTask)              \
    X(GDDailyTaskItem)          \
    X(GDEnchantConfig)          \
    X(GDEnchantEngrgy)          \
    X(GDErrorPath)              \
    X(GDExpeditionReward)       \
    X(GDFunctionPath)           \
    X(GDGameActivity)           \
    X(GDHeaderInfo)             \
    X(GDItemGift)               \
    X(GDItemInfo)               \
    X(GDItemMix)                \
    X(GDItemType)               \
    X(GDItemUpgrade)            \
    X(GDItemValue)              \
    X(GDLevelCard)              \
    X(GDLevelData)              \
    X(GDLevelInfo)              \
    X(GDLevelReward)            \
    X(GDLevelStar)              \
    X(GDLevelTreasure)          \
    X(GDNotifyInfo)             \
    X(GDPayInfo)                \
    X(GDPayItem)                \
    X(GDPayProduct)             \
    X(GDProductItem)            \
    X(GDPvpBattleItem)          \
    X(GDPvpHonor)               \
    X(GDQualityEvolution)       \
    X(GDRedeemCode)             \
    X(GDShopConfig)             \
    X(GDShopItem)               \
    X(GDSkillBuf)               \
    X(GDSkillConfig)            \
    X(GDSkillMap)               \
    X(GDSkillUpgrade)           \
    X(GDSkillValue)             \
    X(GDSubLevel)               \
    X(GDSystemConfig)           \
    X(GDSystemMail)             \
    X(GDTaskAction)             \
    X(GDTaskInfo)               \
    X(GDTaskItem)               \
    X(GDTaskStory)              \
    X(GDTownAbility)            \
    X(GDTownItem)               \
    X(GDTownQuality)            \
    X(GDTownTask)               \
    X(GDTreasureInfo)           \
    X(GDTreasureItem)           \
    X(GDUpgradeExp)             \
    X(GDVipPrivilege)

// Provides the DesignRecords() declared in the header from the list above. DesignRegistry() in
// DesignTables.cpp covers the same classes but also finds a row class by its table name: CardInfos
// is a key there, while here the class goes by GDCardInfo. The property types that follow are
// those of four of the seven collections; the item, daily and PvP ones are defined in
// DataRecords.cpp, so each collection has one defining file. A new collection therefore needs a
// line in just one of the two files.
GLIM_DEFINE_RECORD_LIST(DesignRecords, GLIM_DESIGN_RECORDS_)

// The row lists of these collections, which their includers do not compile.
GLIM_DEFINE_PROPERTY_TYPES(CardCollection_PROPERTIES)
GLIM_DEFINE_PROPERTY_TYPES(SkillCollection_PROPERTIES)
GLIM_DEFINE_PROPERTY_TYPES(LevelCollection_PROPERTIES)
GLIM_DEFINE_PROPERTY_TYPES(SystemCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
