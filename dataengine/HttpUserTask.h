#pragma once
// The task controller: quests and achievements, accepting a quest, collecting a reward and
// reporting a finished story. Finished tasks are announced through TaskCompleted.
#include <cstdint>

#include "dataengine/HttpUserBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/UserItem.h"
#include "model/session/TaskObject.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserTask : public HttpUserBase {
public:
    using TasksReply = Model::RespCommonList<Model::Ptr<Model::TaskObject>>;
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using FinishedReply = Model::RespCommonList<int32_t>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetAchievementList(Done<TasksReply> completedEvent, Failed failedEvent);
    void GetTaskList(Done<TasksReply> completedEvent, Failed failedEvent);
    void AcceptTaskItem(const Model::Ptr<Model::TaskObject>& info, Done<Model::RespBase> completedEvent,
                        Failed failedEvent);
    // Quests and achievements alike.
    void GotTaskItem(const Model::Ptr<Model::TaskObject>& info, Done<ItemsReply> completedEvent, Failed failedEvent);
    // The story is recorded as finished and the tasks it finished are announced, with or without
    // delegates.
    void FinishTaskStory(int32_t storyId, Done<FinishedReply> completedEvent = nullptr, Failed failedEvent = nullptr);
};

}  // namespace Zentro::Glimmark::DataEngine
