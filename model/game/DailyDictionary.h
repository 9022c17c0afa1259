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
    RecordDictionary<TownQuality> TownQualitys;             // by qualityType
    GDDictionary<int32_t, Links<TaskStory>> TaskStoryList;  // by storyId, lines by storyIndex
    RecordDictionary<PayInfo> PayInfos;
    RecordDictionary<PayItem> PayItems;

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;

    // The rewards of the quest with that id, else of the achievement with that id; null for neither.
    Links<TaskItem> GetTaskItem(int32_t taskId) const;
    // The daily task's own reward list; a new empty list for an unknown task.
    Links<DailyTaskItem> GetDailyTaskItem(int32_t taskId) const;
    // The town-hall task's own reward list; null for an unknown task.
    Links<TownItem> GetTownItems(int32_t townId) const;
    // The tasks that count an action (filled in a server's build only): actionValue 0 or less gives
    // the action's own list, else a new list of those with that actionValue; null for an unknown
    // action.
    Links<TaskInfo> GetTaskByAction(int32_t actionId, int32_t actionValue) const;
    Links<DailyTask> GetDailyTaskByAction(int32_t actionId, int32_t actionValue) const;
    Links<Achievement> GetAchievementByAction(int32_t actionId, int32_t actionValue) const;
};

}  // namespace Zentro::Glimmark::Model
