/*
 * Gives design rows of the daily group a runtime class each, derived from the row's class so that
 * DictionaryBase::CopyDictonary can copy a row into a new record. Some classes add link lists,
 * which start empty and are filled by the build after the copy. Links are plain members outside
 * the property list, so neither the copy nor the check that a record still matches its row looks
 * at them.
 */
#pragma once
// Runtime records of the daily group: VIP levels, pay products, tasks, quests, achievements, stories,
// shop items, treasure chests and town-hall tasks.
#include <cstdint>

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
#include "model/game/RuntimeRecord.h"

namespace Zentro::Glimmark::Model {

// These kinds add no links; the base class still matters, as CopyDictonary asserts that the record
// derives from its row type.
GLIM_RUNTIME_RECORD(ProductItem, GDProductItem);
GLIM_RUNTIME_RECORD(DailySign, GDDailySign);
GLIM_RUNTIME_RECORD(DailyTaskItem, GDDailyTaskItem);
GLIM_RUNTIME_RECORD(BuyConfig, GDBuyConfig);
GLIM_RUNTIME_RECORD(TaskItem, GDTaskItem);
GLIM_RUNTIME_RECORD(TaskStory, GDTaskStory);
GLIM_RUNTIME_RECORD(ShopItem, GDShopItem);
GLIM_RUNTIME_RECORD(TreasureItem, GDTreasureItem);
GLIM_RUNTIME_RECORD(TownItem, GDTownItem);
GLIM_RUNTIME_RECORD(TownAbility, GDTownAbility);
GLIM_RUNTIME_RECORD(TownQuality, GDTownQuality);
GLIM_RUNTIME_RECORD(PayInfo, GDPayInfo);
GLIM_RUNTIME_RECORD(PayItem, GDPayItem);  // an item entry through its design row

class VipPrivilege : public GDVipPrivilege {
    GLIM_RECORD(VipPrivilege, GDVipPrivilege, GLIM_RUNTIME_PROPERTIES_)

public:
    // The initializer runs per object, so two records never start out sharing a list.
    Links<PayItem> PayItems = NewLinks<PayItem>();
};

class PayProduct : public GDPayProduct {
    GLIM_RECORD(PayProduct, GDPayProduct, GLIM_RUNTIME_PROPERTIES_)

public:
    Links<ProductItem> ProductItems = NewLinks<ProductItem>();
};

class DailyTask : public GDDailyTask {
    GLIM_RECORD(DailyTask, GDDailyTask, GLIM_RUNTIME_PROPERTIES_)

public:
    Links<DailyTaskItem> DailyTaskItems = NewLinks<DailyTaskItem>();
};

class TaskInfo : public GDTaskInfo {
    GLIM_RECORD(TaskInfo, GDTaskInfo, GLIM_RUNTIME_PROPERTIES_)

public:
    // Entries are shared pointers: a link back from the item to its owner would form a cycle that
    // is never freed.
    Links<TaskItem> RewardItems = NewLinks<TaskItem>();
};

class Achievement : public GDAchievement {
    GLIM_RECORD(Achievement, GDAchievement, GLIM_RUNTIME_PROPERTIES_)

public:
    Links<TaskItem> RewardItems = NewLinks<TaskItem>();
};

// Filled only in a server's build.
class TaskAction : public GDTaskAction {
    GLIM_RECORD(TaskAction, GDTaskAction, GLIM_RUNTIME_PROPERTIES_)

public:
    // Outside a server's build these three stay empty lists rather than null, so a loop over them
    // simply does nothing.
    Links<TaskInfo> TaskInfos = NewLinks<TaskInfo>();
    Links<Achievement> Achievements = NewLinks<Achievement>();
    Links<DailyTask> DailyTasks = NewLinks<DailyTask>();
};

class TreasureInfo : public GDTreasureInfo {
    GLIM_RECORD(TreasureInfo, GDTreasureInfo, GLIM_RUNTIME_PROPERTIES_)

public:
    // Two rows with one key make two records; the dictionary keeps the later, but a link to the
    // earlier would keep that one alive.
    Links<TreasureItem> TreasureItems = NewLinks<TreasureItem>();
};

// lastTime: milliseconds until the player's running task of this kind completes, set by the timer.
class TownTask : public GDTownTask {
// Declared on the runtime class only, so no row supplies it and a changed value, say 90000 for 90
// seconds left, does not make the record differ from its row. Signed 32-bit milliseconds would run
// out after about 24.8 days.
#define TownTask_PROPERTIES(PROP, FIELD, GETTER) PROP(int64_t, lastTime)
    GLIM_RECORD(TownTask, GDTownTask, TownTask_PROPERTIES)

public:
    Links<TownItem> TownItems = NewLinks<TownItem>();
};

}  // namespace Zentro::Glimmark::Model
