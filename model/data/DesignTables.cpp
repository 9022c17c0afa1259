#include "model/data/DesignTables.h"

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

namespace Zentro::Glimmark::Model {

std::span<const DesignTable> DesignTables() {
    // Built on first use, after the classes' own descriptors.
    static const DesignTable tables[] = {
        {"Card", "CardInfos", &GDCardInfo::StaticClass()},
        {"Card", "CardDatas", &GDCardData::StaticClass()},
        {"Card", "CardQualitys", &GDCardQuality::StaticClass()},
        {"Card", "CardStars", &GDCardStar::StaticClass()},
        {"Card", "CardVocations", &GDCardVocation::StaticClass()},
        {"Card", "CardUpgrades", &GDCardUpgrade::StaticClass()},
        {"Card", "CardFeatures", &GDCardFeature::StaticClass()},
        {"Card", "CardResources", &GDCardResource::StaticClass()},
        {"Skill", "CardSkills", &GDCardSkill::StaticClass()},
        {"Skill", "SkillConfigs", &GDSkillConfig::StaticClass()},
        {"Skill", "SkillMaps", &GDSkillMap::StaticClass()},
        {"Skill", "SkillValues", &GDSkillValue::StaticClass()},
        {"Skill", "SkillUpgrades", &GDSkillUpgrade::StaticClass()},
        {"Skill", "SkillBufs", &GDSkillBuf::StaticClass()},
        {"Level", "LevelCards", &GDLevelCard::StaticClass()},
        {"Level", "LevelInfos", &GDLevelInfo::StaticClass()},
        {"Level", "SubLevels", &GDSubLevel::StaticClass()},
        {"Level", "LevelStars", &GDLevelStar::StaticClass()},
        {"Level", "LevelDatas", &GDLevelData::StaticClass()},
        {"Level", "LevelRewards", &GDLevelReward::StaticClass()},
        {"Level", "LevelTreasures", &GDLevelTreasure::StaticClass()},
        {"System", "SystemConfigs", &GDSystemConfig::StaticClass()},
        {"System", "UpgradeExps", &GDUpgradeExp::StaticClass()},
        {"System", "ErrorPaths", &GDErrorPath::StaticClass()},
        {"System", "ShopConfigs", &GDShopConfig::StaticClass()},
        {"System", "HeaderInfos", &GDHeaderInfo::StaticClass()},
        {"System", "FunctionPaths", &GDFunctionPath::StaticClass()},
        {"Item", "ItemInfos", &GDItemInfo::StaticClass()},
        {"Item", "ItemTypes", &GDItemType::StaticClass()},
        {"Item", "ItemMixs", &GDItemMix::StaticClass()},
        {"Item", "ItemGifts", &GDItemGift::StaticClass()},
        {"Item", "ItemValues", &GDItemValue::StaticClass()},
        {"Item", "QualityEvolutions", &GDQualityEvolution::StaticClass()},
        {"Item", "EnchantEngrgys", &GDEnchantEngrgy::StaticClass()},
        {"Item", "ItemUpgrades", &GDItemUpgrade::StaticClass()},
        {"Item", "EnchantConfigs", &GDEnchantConfig::StaticClass()},
        {"Daily", "VipPrivileges", &GDVipPrivilege::StaticClass()},
        {"Daily", "PayProducts", &GDPayProduct::StaticClass()},
        {"Daily", "ProductItems", &GDProductItem::StaticClass()},
        {"Daily", "DailySigns", &GDDailySign::StaticClass()},
        {"Daily", "DailyTasks", &GDDailyTask::StaticClass()},
        {"Daily", "DailyTaskItems", &GDDailyTaskItem::StaticClass()},
        {"Daily", "TaskActions", &GDTaskAction::StaticClass()},
        {"Daily", "BuyConfigs", &GDBuyConfig::StaticClass()},
        {"Daily", "TaskInfos", &GDTaskInfo::StaticClass()},
        {"Daily", "Achievements", &GDAchievement::StaticClass()},
        {"Daily", "TaskItems", &GDTaskItem::StaticClass()},
        {"Daily", "TaskStorys", &GDTaskStory::StaticClass()},
        {"Daily", "ShopItems", &GDShopItem::StaticClass()},
        {"Daily", "TreasureInfos", &GDTreasureInfo::StaticClass()},
        {"Daily", "TreasureItems", &GDTreasureItem::StaticClass()},
        {"Daily", "TownTasks", &GDTownTask::StaticClass()},
        {"Daily", "TownItems", &GDTownItem::StaticClass()},
        {"Daily", "TownAbilitys", &GDTownAbility::StaticClass()},
        {"Daily", "TownQualitys", &GDTownQuality::StaticClass()},
        {"Daily", "PayInfos", &GDPayInfo::StaticClass()},
        {"Daily", "PayItems", &GDPayItem::StaticClass()},
        {"Pvp", "PvpHonors", &GDPvpHonor::StaticClass()},
        {"Pvp", "PvpBattleItems", &GDPvpBattleItem::StaticClass()},
        {"Pvp", "ExpeditionRewards", &GDExpeditionReward::StaticClass()},
    };
    return tables;
}

const DesignTable* FindDesignTable(std::string_view name) {
    for (const DesignTable& t : DesignTables())
        if (t.name == name) return &t;
    return nullptr;
}

const ClassRegistry& DesignRegistry() {
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        for (const DesignTable& t : DesignTables()) {
            r.Add(t.name, *t.cls);
            r.Add(*t.cls);
        }
        r.AddAll<GDGameActivity, GDSystemMail, GDRedeemCode, GDNotifyInfo>();
        return r;
    }();
    return registry;
}

}  // namespace Zentro::Glimmark::Model
