/*
 * Keeps the catalogue that ties each design table to its group in the store, its row class and its
 * list type. The list type is looked up in GameCollection's descriptor, so a name without a
 * matching property raises an exception when the catalogue is first built. Lookup by name and the
 * class registry both walk that one array, and the registry adds four row classes that have no
 * table. Array and registry are constant function-local statics, so pointers and references to
 * them stay valid while the program runs.
 */
#include "model/data/DesignTables.h"

#include "model/core/Errors.h"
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
#include "model/data/GameCollection.h"

namespace Zentro::Glimmark::Model {

namespace {
// The list type of a table is its collection's property type, so the list operations of the sixty
// row types are compiled once, with the collections.
const TypeInfo* TableListType(std::string_view collection, std::string_view table) {
    // Two steps by name: for Card and CardInfos, the Card property of the store gives a record
    // class, and the CardInfos property of that class gives the list type.
    const PropertyInfo* group = GameCollection::StaticClass().Find(collection);
    // The kind is tested before recordClass() is asked for. An unknown group, a group that is no
    // record and an unknown table all end as a null list, so one check below covers them.
    const PropertyInfo* list =
        group && group->type->kind == TypeKind::Record ? group->type->recordClass()->Find(table) : nullptr;
    // The exception leaves DesignTables() while its static array is being built. The array then
    // counts as not initialised, and the next call tries again and fails the same way.
    if (!list || list->type->kind != TypeKind::List)
        throw InvalidOperationError("No table " + std::string(table) + " in collection " + std::string(collection));
    return list->type;
}
}  // namespace

// The names are the macro's arguments turned into text, so they must be spelled exactly as the
// properties are. Row is given separately and has to be the element class of that list, since
// TableListType looks only at names.
#define GLIM_TABLE(collection, table, Row) \
    DesignTable { #collection, #table, &Row::StaticClass(), TableListType(#collection, #table) }

// The order is part of the contract: the shared fixture has one line per table in this sequence,
// and DesignFixtureTest compares them index by index. A table added in the middle needs its
// fixture line at the same place.
std::span<const DesignTable> DesignTables() {
    // Built on first use, after the classes' own descriptors.
    static const DesignTable tables[] = {
        GLIM_TABLE(Card, CardInfos, GDCardInfo),
        GLIM_TABLE(Card, CardDatas, GDCardData),
        GLIM_TABLE(Card, CardQualitys, GDCardQuality),
        GLIM_TABLE(Card, CardStars, GDCardStar),
        GLIM_TABLE(Card, CardVocations, GDCardVocation),
        GLIM_TABLE(Card, CardUpgrades, GDCardUpgrade),
        GLIM_TABLE(Card, CardFeatures, GDCardFeature),
        GLIM_TABLE(Card, CardResources, GDCardResource),
        GLIM_TABLE(Skill, CardSkills, GDCardSkill),
        GLIM_TABLE(Skill, SkillConfigs, GDSkillConfig),
        GLIM_TABLE(Skill, SkillMaps, GDSkillMap),
        GLIM_TABLE(Skill, SkillValues, GDSkillValue),
        GLIM_TABLE(Skill, SkillUpgrades, GDSkillUpgrade),
        GLIM_TABLE(Skill, SkillBufs, GDSkillBuf),
        GLIM_TABLE(Level, LevelCards, GDLevelCard),
        GLIM_TABLE(Level, LevelInfos, GDLevelInfo),
        GLIM_TABLE(Level, SubLevels, GDSubLevel),
        GLIM_TABLE(Level, LevelStars, GDLevelStar),
        GLIM_TABLE(Level, LevelDatas, GDLevelData),
        GLIM_TABLE(Level, LevelRewards, GDLevelReward),
        GLIM_TABLE(Level, LevelTreasures, GDLevelTreasure),
        GLIM_TABLE(System, SystemConfigs, GDSystemConfig),
        GLIM_TABLE(System, UpgradeExps, GDUpgradeExp),
        GLIM_TABLE(System, ErrorPaths, GDErrorPath),
        GLIM_TABLE(System, ShopConfigs, GDShopConfig),
        GLIM_TABLE(System, HeaderInfos, GDHeaderInfo),
        GLIM_TABLE(System, FunctionPaths, GDFunctionPath),
        GLIM_TABLE(Item, ItemInfos, GDItemInfo),
        GLIM_TABLE(Item, ItemTypes, GDItemType),
        GLIM_TABLE(Item, ItemMixs, GDItemMix),
        GLIM_TABLE(Item, ItemGifts, GDItemGift),
        GLIM_TABLE(Item, ItemValues, GDItemValue),
        GLIM_TABLE(Item, QualityEvolutions, GDQualityEvolution),
        GLIM_TABLE(Item, EnchantEngrgys, GDEnchantEngrgy),
        GLIM_TABLE(Item, ItemUpgrades, GDItemUpgrade),
        GLIM_TABLE(Item, EnchantConfigs, GDEnchantConfig),
        GLIM_TABLE(Daily, VipPrivileges, GDVipPrivilege),
        GLIM_TABLE(Daily, PayProducts, GDPayProduct),
        GLIM_TABLE(Daily, ProductItems, GDProductItem),
        GLIM_TABLE(Daily, DailySigns, GDDailySign),
        GLIM_TABLE(Daily, DailyTasks, GDDailyTask),
        GLIM_TABLE(Daily, DailyTaskItems, GDDailyTaskItem),
        GLIM_TABLE(Daily, TaskActions, GDTaskAction),
        GLIM_TABLE(Daily, BuyConfigs, GDBuyConfig),
        GLIM_TABLE(Daily, TaskInfos, GDTaskInfo),
        GLIM_TABLE(Daily, Achievements, GDAchievement),
        GLIM_TABLE(Daily, TaskItems, GDTaskItem),
        GLIM_TABLE(Daily, TaskStorys, GDTaskStory),
        GLIM_TABLE(Daily, ShopItems, GDShopItem),
        GLIM_TABLE(Daily, TreasureInfos, GDTreasureInfo),
        GLIM_TABLE(Daily, TreasureItems, GDTreasureItem),
        GLIM_TABLE(Daily, TownTasks, GDTownTask),
        GLIM_TABLE(Daily, TownItems, GDTownItem),
        GLIM_TABLE(Daily, TownAbilitys, GDTownAbility),
        GLIM_TABLE(Daily, TownQualitys, GDTownQuality),
        GLIM_TABLE(Daily, PayInfos, GDPayInfo),
        GLIM_TABLE(Daily, PayItems, GDPayItem),
        GLIM_TABLE(Pvp, PvpHonors, GDPvpHonor),
        GLIM_TABLE(Pvp, PvpBattleItems, GDPvpBattleItem),
        GLIM_TABLE(Pvp, ExpeditionRewards, GDExpeditionReward),
    };
    return tables;
}

#undef GLIM_TABLE

// Matches the whole table name, case included: "CardInfos" is found, while "CardInfo" and the
// class name "GDCardInfo" give null. Callers must expect null for a name that is no table. The
// result points into the static array and is not to be freed.
const DesignTable* FindDesignTable(std::string_view name) {
    for (const DesignTable& t : DesignTables())
        if (t.name == name) return &t;
    return nullptr;
}

const ClassRegistry& DesignRegistry() {
    // The lambda fills a local registry that then becomes the constant one, so no caller sees it
    // half filled.
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        for (const DesignTable& t : DesignTables()) {
            // A row class is entered twice, under its table name and as itself, so both CardInfos
            // and GDCardInfo lead to the same class.
            r.Add(t.name, *t.cls);
            r.Add(*t.cls);
        }
        // These four have no table and so no place in the loop above; they are entered by class
        // only, and FindDesignTable does not know them.
        r.AddAll<GDGameActivity, GDSystemMail, GDRedeemCode, GDNotifyInfo>();
        return r;
    }();
    return registry;
}

}  // namespace Zentro::Glimmark::Model
