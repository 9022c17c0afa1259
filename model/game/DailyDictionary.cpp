/*
 * Copies the downloaded daily rows into the group's dictionaries, hangs child rows on their
 * parents' lists while copying, and answers lookups from those lists. A child's callback looks its
 * parent up in a dictionary filled earlier, so the order of the copies in RegenData matters. Rows
 * without a parent stay filed in their own dictionary and are linked nowhere. The links from
 * actions to tasks and from shops to items are made for a server only. The getters mostly hand out
 * the parent's own list, so what a caller changes there changes the shared data.
 */
#include "model/game/DailyDictionary.h"

#include <algorithm>

#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {

namespace {
// Appends a row to a parent's link list; a missing parent (or list) takes nothing.
template <class P, class X>
void LinkTo(const Ptr<P>& parent, Links<X> P::*list, const Ptr<X>& row) {
    // The row is shared with its dictionary, not cloned: list and dictionary point at the same
    // record.
    if (parent && parent.get()->*list) (parent.get()->*list)->push_back(row);
}

// A task list of an action: the list itself for actionValue 0 or less, else the matching ones.
template <class X>
Links<X> ByActionValue(const Links<X>& list, int32_t actionValue) {
    // This is the parent's own list, not a copy, and it is null if the parent's list is null. A
    // positive actionValue gives a new list even when nothing matches.
    if (actionValue <= 0) return list;
    auto out = NewLinks<X>();
    if (!list) return out;
    for (const Ptr<X>& task : *list)
        if (task && task->actionValue() == actionValue) out->push_back(task);
    return out;
}
}  // namespace

void DailyDictionary::RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) {
    const DailyCollection* c = gameCollection ? gameCollection->Daily().get() : nullptr;
    // Without a daily part nothing is copied, and the dictionaries stay as they were.
    if (!c) return;
    CopyDictonary(c->TaskActions(), TaskActions);
    CopyDictonary(c->VipPrivileges(), VipPrivileges);
    CopyDictonary(c->PayProducts(), PayProducts);
    // PayProducts must be full by now: with the two copies swapped, the lookup would find no
    // product and the item would be filed without a link.
    CopyDictonary(c->ProductItems(), ProductItems, [this](const Ptr<ProductItem>& row) {
        LinkTo(PayProducts[row->productId()], &PayProduct::ProductItems, row);
    });
    CopyDictonary(c->DailySigns(), DailySigns);
    // On a client the row is filed all the same; just the action's list stays empty.
    CopyDictonary(c->DailyTasks(), DailyTasks, [this, isServer](const Ptr<DailyTask>& row) {
        if (isServer) LinkTo(TaskActions[row->actionId()], &TaskAction::DailyTasks, row);
    });
    CopyDictonary(c->DailyTaskItems(), DailyTaskItems, [this](const Ptr<DailyTaskItem>& row) {
        LinkTo(DailyTasks[row->dailyTaskId()], &DailyTask::DailyTaskItems, row);
    });
    CopyDictonary(c->BuyConfigs(), BuyConfigs);
    CopyDictonary(c->TaskInfos(), TaskInfos, [this, isServer](const Ptr<TaskInfo>& row) {
        if (isServer) LinkTo(TaskActions[row->actionId()], &TaskAction::TaskInfos, row);
    });
    CopyDictonary(c->Achievements(), Achievements, [this, isServer](const Ptr<Achievement>& row) {
        if (isServer) LinkTo(TaskActions[row->actionId()], &TaskAction::Achievements, row);
    });
    // A reward names a quest or, failing that, an achievement: a quest of the same id takes it.
    CopyDictonary(c->TaskItems(), TaskItems, [this](const Ptr<TaskItem>& row) {
        const int32_t taskId = row->taskId();
        // A reward with no positive taskId belongs to nothing, but it still counts in TaskItems.
        if (taskId <= 0) return;
        // Needs both TaskInfos and Achievements filled. GetTaskItem asks in the same order, quest
        // first, so it finds the rewards where they were put here.
        if (Ptr<TaskInfo> quest = TaskInfos[taskId])
            LinkTo(quest, &TaskInfo::RewardItems, row);
        else
            LinkTo(Achievements[taskId], &Achievement::RewardItems, row);
    });
    CopyDictonary(c->TaskStorys(), TaskStorys, [this](const Ptr<TaskStory>& row) {
        const int32_t storyId = row->storyId();
        if (storyId <= 0) return;
        Links<TaskStory>* lines = TaskStoryList.Find(storyId);
        // The first line of a story creates its list. Find is then asked again, because the
        // pointer must lead to the list held in the dictionary for push_back to reach it.
        if (!lines) {
            TaskStoryList.Set(storyId, NewLinks<TaskStory>());
            lines = TaskStoryList.Find(storyId);
        }
        (*lines)->push_back(row);
    });
    // Shops are built first, in the system group; a client's shops take no items.
    const SystemDictionary* system = gameData.System().get();
    // The link crosses into another group: the shop record belongs to the system dictionary, which
    // may be missing when this group is built alone. The const pointer does not prevent the
    // append, since the list is reached through a shared record.
    CopyDictonary(c->ShopItems(), ShopItems, [system, isServer](const Ptr<ShopItem>& row) {
        if (isServer && system) LinkTo(system->ShopConfigs[row->shopType()], &ShopConfig::ShopItems, row);
    });
    CopyDictonary(c->TreasureInfos(), TreasureInfos);
    CopyDictonary(c->TreasureItems(), TreasureItems, [this](const Ptr<TreasureItem>& row) {
        LinkTo(TreasureInfos[row->treasureId()], &TreasureInfo::TreasureItems, row);
    });
    CopyDictonary(c->TownTasks(), TownTasks);
    CopyDictonary(c->TownItems(), TownItems,
                  [this](const Ptr<TownItem>& row) { LinkTo(TownTasks[row->townId()], &TownTask::TownItems, row); });
    CopyDictonary(c->TownAbilitys(), TownAbilitys);
    CopyDictonary(c->TownQualitys(), TownQualitys);

    // Each story's lines by storyIndex; equal indexes keep download order.
    for (auto& [storyId, lines] : TaskStoryList) {
        // The sorted copy replaces the stored list. The callback above made each of these lists,
        // so none is null here.
        auto ordered = std::make_shared<List<Ptr<TaskStory>>>(*lines);
        std::ranges::stable_sort(*ordered, {}, [](const Ptr<TaskStory>& line) { return line->storyIndex(); });
        lines = std::move(ordered);
    }

    // Gift rows go in after every VIP row, so a repeated level's gifts all reach the kept row.
    CopyDictonary(c->PayInfos(), PayInfos);
    // A gift's payId is matched against the vip level, the key of VipPrivileges, and not against
    // that row's tid.
    CopyDictonary(c->PayItems(), PayItems, [this](const Ptr<PayItem>& row) {
        LinkTo(VipPrivileges[row->payId()], &VipPrivilege::PayItems, row);
    });
}

// Separate from RegenData, so that it can run once the links are in place. TaskStoryList has no
// call, since it holds lists and not records.
void DailyDictionary::afterLoaded() {
    AfterLoaded(VipPrivileges);
    AfterLoaded(PayProducts);
    AfterLoaded(ProductItems);
    AfterLoaded(DailySigns);
    AfterLoaded(DailyTasks);
    AfterLoaded(DailyTaskItems);
    AfterLoaded(TaskActions);
    AfterLoaded(BuyConfigs);
    AfterLoaded(TaskInfos);
    AfterLoaded(Achievements);
    AfterLoaded(TaskItems);
    AfterLoaded(TaskStorys);
    AfterLoaded(ShopItems);
    AfterLoaded(TreasureInfos);
    AfterLoaded(TreasureItems);
    AfterLoaded(TownTasks);
    AfterLoaded(TownItems);
    AfterLoaded(TownAbilitys);
    AfterLoaded(TownQualitys);
    AfterLoaded(PayInfos);
    AfterLoaded(PayItems);
}

// A quest without rewards still answers with its own empty list; an achievement of the same id is
// not consulted then.
Links<TaskItem> DailyDictionary::GetTaskItem(int32_t taskId) const {
    if (Ptr<TaskInfo> quest = TaskInfos[taskId]) return quest->RewardItems;
    if (Ptr<Achievement> achievement = Achievements[taskId]) return achievement->RewardItems;
    return nullptr;
}

// Does not return null. The list given for an unknown task is detached, so rows added to it reach
// no record.
Links<DailyTaskItem> DailyDictionary::GetDailyTaskItem(int32_t taskId) const {
    Ptr<DailyTask> task = DailyTasks[taskId];
    return task && task->DailyTaskItems ? task->DailyTaskItems : NewLinks<DailyTaskItem>();
}

Links<TownItem> DailyDictionary::GetTownItems(int32_t townId) const {
    Ptr<TownTask> task = TownTasks[townId];
    return task ? task->TownItems : nullptr;
}

// Null means the action has no row; an empty list means the action is known but has no matching
// task, or the build was a client's.
Links<TaskInfo> DailyDictionary::GetTaskByAction(int32_t actionId, int32_t actionValue) const {
    Ptr<TaskAction> action = TaskActions[actionId];
    return action ? ByActionValue(action->TaskInfos, actionValue) : nullptr;
}

Links<DailyTask> DailyDictionary::GetDailyTaskByAction(int32_t actionId, int32_t actionValue) const {
    Ptr<TaskAction> action = TaskActions[actionId];
    return action ? ByActionValue(action->DailyTasks, actionValue) : nullptr;
}

Links<Achievement> DailyDictionary::GetAchievementByAction(int32_t actionId, int32_t actionValue) const {
    Ptr<TaskAction> action = TaskActions[actionId];
    return action ? ByActionValue(action->Achievements, actionValue) : nullptr;
}

}  // namespace Zentro::Glimmark::Model
