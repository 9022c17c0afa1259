#pragma once
// The tables of a design-data update, one list per table in catalogue order; a table the update
// leaves out is null.
#include "model/data/CardCollection.h"
#include "model/data/SkillCollection.h"
#include "model/data/LevelCollection.h"
#include "model/data/SystemCollection.h"
#include "model/data/ItemCollection.h"
#include "model/data/DailyCollection.h"
#include "model/data/PvpCollection.h"

namespace Zentro::Glimmark::Model {

class GameDictionary : public ObjectBase {
#define GameDictionary_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<GDCardInfo>>>, CardInfos) \
    PROP(Ptr<List<Ptr<GDCardData>>>, CardDatas) \
    PROP(Ptr<List<Ptr<GDCardQuality>>>, CardQualitys) \
    PROP(Ptr<List<Ptr<GDCardStar>>>, CardStars) \
    PROP(Ptr<List<Ptr<GDCardVocation>>>, CardVocations) \
    PROP(Ptr<List<Ptr<GDCardUpgrade>>>, CardUpgrades) \
    PROP(Ptr<List<Ptr<GDCardFeature>>>, CardFeatures) \
    PROP(Ptr<List<Ptr<GDCardResource>>>, CardResources) \
    PROP(Ptr<List<Ptr<GDCardSkill>>>, CardSkills) \
    PROP(Ptr<List<Ptr<GDSkillConfig>>>, SkillConfigs) \
    PROP(Ptr<List<Ptr<GDSkillMap>>>, SkillMaps) \
    PROP(Ptr<List<Ptr<GDSkillValue>>>, SkillValues) \
    PROP(Ptr<List<Ptr<GDSkillUpgrade>>>, SkillUpgrades) \
    PROP(Ptr<List<Ptr<GDSkillBuf>>>, SkillBufs) \
    PROP(Ptr<List<Ptr<GDLevelCard>>>, LevelCards) \
    PROP(Ptr<List<Ptr<GDLevelInfo>>>, LevelInfos) \
    PROP(Ptr<List<Ptr<GDSubLevel>>>, SubLevels) \
    PROP(Ptr<List<Ptr<GDLevelStar>>>, LevelStars) \
    PROP(Ptr<List<Ptr<GDLevelData>>>, LevelDatas) \
    PROP(Ptr<List<Ptr<GDLevelReward>>>, LevelRewards) \
    PROP(Ptr<List<Ptr<GDLevelTreasure>>>, LevelTreasures) \
    PROP(Ptr<List<Ptr<GDSystemConfig>>>, SystemConfigs) \
    PROP(Ptr<List<Ptr<GDUpgradeExp>>>, UpgradeExps) \
    PROP(Ptr<List<Ptr<GDErrorPath>>>, ErrorPaths) \
    PROP(Ptr<List<Ptr<GDShopConfig>>>, ShopConfigs) \
    PROP(Ptr<List<Ptr<GDHeaderInfo>>>, HeaderInfos) \
    PROP(Ptr<List<Ptr<GDFunctionPath>>>, FunctionPaths) \
    PROP(Ptr<List<Ptr<GDItemInfo>>>, ItemInfos) \
    PROP(Ptr<List<Ptr<GDItemType>>>, ItemTypes) \
    PROP(Ptr<List<Ptr<GDItemMix>>>, ItemMixs) \
    PROP(Ptr<List<Ptr<GDItemGift>>>, ItemGifts) \
    PROP(Ptr<List<Ptr<GDItemValue>>>, ItemValues) \
    PROP(Ptr<List<Ptr<GDQualityEvolution>>>, QualityEvolutions) \
    PROP(Ptr<List<Ptr<GDEnchantEngrgy>>>, EnchantEngrgys) \
    PROP(Ptr<List<Ptr<GDItemUpgrade>>>, ItemUpgrades) \
    PROP(Ptr<List<Ptr<GDEnchantConfig>>>, EnchantConfigs) \
    PROP(Ptr<List<Ptr<GDVipPrivilege>>>, VipPrivileges) \
    PROP(Ptr<List<Ptr<GDPayProduct>>>, PayProducts) \
    PROP(Ptr<List<Ptr<GDProductItem>>>, ProductItems) \
    PROP(Ptr<List<Ptr<GDDailySign>>>, DailySigns) \
    PROP(Ptr<List<Ptr<GDDailyTask>>>, DailyTasks) \
    PROP(Ptr<List<Ptr<GDDailyTaskItem>>>, DailyTaskItems) \
    PROP(Ptr<List<Ptr<GDTaskAction>>>, TaskActions) \
    PROP(Ptr<List<Ptr<GDBuyConfig>>>, BuyConfigs) \
    PROP(Ptr<List<Ptr<GDTaskInfo>>>, TaskInfos) \
    PROP(Ptr<List<Ptr<GDAchievement>>>, Achievements) \
    PROP(Ptr<List<Ptr<GDTaskItem>>>, TaskItems) \
    PROP(Ptr<List<Ptr<GDTaskStory>>>, TaskStorys) \
    PROP(Ptr<List<Ptr<GDShopItem>>>, ShopItems) \
    PROP(Ptr<List<Ptr<GDTreasureInfo>>>, TreasureInfos) \
    PROP(Ptr<List<Ptr<GDTreasureItem>>>, TreasureItems) \
    PROP(Ptr<List<Ptr<GDTownTask>>>, TownTasks) \
    PROP(Ptr<List<Ptr<GDTownItem>>>, TownItems) \
    PROP(Ptr<List<Ptr<GDTownAbility>>>, TownAbilitys) \
    PROP(Ptr<List<Ptr<GDTownQuality>>>, TownQualitys) \
    PROP(Ptr<List<Ptr<GDPayInfo>>>, PayInfos) \
    PROP(Ptr<List<Ptr<GDPayItem>>>, PayItems) \
    PROP(Ptr<List<Ptr<GDPvpHonor>>>, PvpHonors) \
    PROP(Ptr<List<Ptr<GDPvpBattleItem>>>, PvpBattleItems) \
    PROP(Ptr<List<Ptr<GDExpeditionReward>>>, ExpeditionRewards)
    GLIM_RECORD(GameDictionary, ObjectBase, GameDictionary_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
