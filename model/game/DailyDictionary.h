#pragma once
// The daily group of the runtime design data: VIP, pay, check-in, tasks, quests, achievements,
// stories, shop items, treasure chests and town-hall tasks.
#include <cstdint>

#include "model/game/DailyRecords.h"
#include "model/game/DictionaryBase.h"

namespace Zentro::Glimmark::Model {

class DailyDictionary : public DictionaryBase {
public:
    RecordDictionary<VipPrivilege> VipPrivileges;  // by vip
    RecordDictionary<PayProduct> PayProducts;
    RecordDictionary<ProductItem> ProductItems;
    RecordDictionary<DailySign> DailySigns;
    RecordDictionary<DailyTask> DailyTasks;
    RecordDictionary<DailyTaskItem> DailyTaskItems;
    RecordDictionary<TaskAction> TaskActions;
    RecordDictionary<BuyConfig> BuyConfigs;
    RecordDictionary<TaskInfo> TaskInfos;
    RecordDictionary<Achievement> Achievements;
    RecordDictionary<TaskItem> TaskItems;
    RecordDictionary<TaskStory> TaskStorys;
    RecordDictionary<ShopItem> ShopItems;
    RecordDictionary<TreasureInfo> TreasureInfos;
    RecordDictionary<TreasureItem> TreasureItems;
    RecordDictionary<TownTask> TownTasks;
    RecordDictionary<TownItem> TownItems;
    RecordDictionary<TownAbility> TownAbilitys;
    RecordDictionary<TownQuality> TownQualitys;  // by qualityType
    GDDictionary<int32_t, Links<TaskStory>> TaskStoryList;  // by storyId, lines by storyIndex
    RecordDictionary<PayInfo> PayInfos;
    RecordDictionary<PayItem> PayItems;

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;
};

}  // namespace Zentro::Glimmark::Model
