/*
 * Reads a game server reply for newly gained heroes and finished tasks, and asks for the server's
 * clock. checkNewCard makes the new-hero decision; checkUserItems writes it into the caller's
 * items, and doFinishTasks into copies of reward lines. The tasks come from the data manager held
 * by ProviderManage, so one must be set before doFinishTasks can find or announce anything.
 */
#include "dataengine/HttpUserBase.h"

#include "model/account/ProviderManage.h"
#include "model/core/DeepCopyHelper.h"
#include "model/game/DailyDictionary.h"
#include "model/game/GameData.h"
#include "model/game/SpecialIds.h"

namespace Zentro::Glimmark::DataEngine {

using namespace Model;

// Created on the first call and shared by the whole process.
HttpUserBase::TaskCompletedEvent& HttpUserBase::TaskCompleted() {
    static TaskCompletedEvent event;
    return event;
}

void HttpUserBase::GetSystemTime(HttpCompletedEventHandler<RespBase> completedEvent,
                                 HttpCompletedEventHandler<RespBase> failedEvent) {
    getAccountObject<RespBase>("system/system_time", std::move(completedEvent), std::move(failedEvent));
}

std::optional<std::string> HttpUserBase::genCards(const List<Ptr<UserCard>>* cards) {
    if (!cards || cards->empty()) return std::nullopt;
    std::string text;
    // A null entry is written as 0 to keep its place: 11, null, 13 gives "11,0,13".
    for (const auto& c : *cards) {
        if (!text.empty()) text += ',';
        text += std::to_string(c ? c->cardId() : 0);
    }
    return text;
}

bool HttpUserBase::checkNewCard(const RespBase* result, int32_t itemId) {
    if (!result || !SpecialIds::IsWholeCard(itemId)) return false;
    const Ptr<ModData>& delta = result->modData();
    if (!delta || !delta->GotCards()) return false;
    for (const auto& got : *delta->GotCards())
        if (got && got->cardId() == itemId - SpecialIds::CardItemId && got->isNew()) return true;
    return false;
}

void HttpUserBase::checkUserItems(const RespBase* result, const List<Ptr<UserItem>>* items) {
    if (!items) return;
    // The mark is overwritten both ways, so an old true is cleared when the delta does not confirm
    // it.
    for (const auto& item : *items)
        if (item) item->isNewCard(checkNewCard(result, item->itemId()));
}

void HttpUserBase::doFinishTasks(const RespBase* result, const List<int32_t>* finishTasks) {
    if (!finishTasks || finishTasks->empty()) return;
    IDataManage* dm = ProviderManage::SharedInstance()->DataManage();
    GameData* game = dm ? dm->GameInfo() : nullptr;
    if (!game || !game->Daily()) return;
    auto finished = std::make_shared<List<Ptr<TaskInfo>>>();
    for (int32_t id : *finishTasks) {
        const Ptr<TaskInfo>* task = game->Daily()->TaskInfos.Find(id);
        if (!task || !*task) continue;
        // Added before the rewards are looked at, so a task without any is still announced.
        finished->push_back(*task);
        const auto& rewards = (*task)->RewardItems;
        if (!rewards || rewards->empty()) continue;
        auto items = std::make_shared<List<Ptr<IItemInfo>>>();
        for (const auto& reward : *rewards) {
            if (!reward) continue;
            // Marks go on a copy because the reward line belongs to the shared design tables.
            auto copy = std::make_shared<TaskItem>();
            DeepCopyHelper::Copy(copy.get(), reward.get());
            copy->isNewCard(checkNewCard(result, copy->itemId()));
            items->push_back(copy);
        }
        (*task)->taskItems(items);
    }
    // Raised once, after every found task has its items.
    if (!finished->empty()) TaskCompleted().Raise(dm, finished);
}

void HttpUserBase::doFinishTask(const RespBase* result, int32_t taskId) {
    List<int32_t> one{taskId};
    doFinishTasks(result, &one);
}

}  // namespace Zentro::Glimmark::DataEngine
