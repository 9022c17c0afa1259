#pragma once
// The base of most game-server API classes: the server clock request and the helpers that read a
// reply's account delta (new hero cards, finished tasks).
#include <cstdint>
#include <optional>
#include <string>

#include "dataengine/HttpBase.h"
#include "model/account/IDataManage.h"
#include "model/account/UserCard.h"
#include "model/account/UserItem.h"
#include "model/core/ObservableCollection.h"
#include "model/game/DailyRecords.h"
#include "platform/engine/Event.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserBase : public HttpBase {
public:
    // Sender (the data manager), the finished tasks. The data manager's TaskCompleted: it raises
    // this one event from its DoTaskCompleted too, so listeners subscribe in one place.
    using TaskCompletedEvent =
        Platform::Event<Model::IDataManage*, const Model::Ptr<Model::List<Model::Ptr<Model::TaskInfo>>>&>;
    static TaskCompletedEvent& TaskCompleted();

    // "system/system_time"; the server's clock arrives in the reply's time. The failure delegate is
    // passed on, so a battle begin or end that waits for the clock hears of its failure.
    void GetSystemTime(HttpCompletedEventHandler<Model::RespBase> completedEvent,
                       HttpCompletedEventHandler<Model::RespBase> failedEvent = nullptr);

    // The card ids joined by ","; null for a null or empty list.
    static std::optional<std::string> genCards(const Model::List<Model::Ptr<Model::UserCard>>* cards);
    // A whole hero card that the reply's delta reports as newly gained.
    static bool checkNewCard(const Model::RespBase* result, int32_t itemId);
    static void checkUserItems(const Model::RespBase* result, const Model::List<Model::Ptr<Model::UserItem>>* items);
    // Looks the ids up among the design tasks, gives each found task its reward lines with new-card
    // marks, and raises TaskCompleted when at least one was found.
    static void doFinishTasks(const Model::RespBase* result, const Model::List<int32_t>* finishTasks);
    static void doFinishTask(const Model::RespBase* result, int32_t taskId);
};

}  // namespace Zentro::Glimmark::DataEngine
