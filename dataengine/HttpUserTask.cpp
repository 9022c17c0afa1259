/*
 * Fetches the quest and achievement lists and sends the player's task actions to the server. The
 * list requests pass no step of their own. The others do, and on success it updates the caller's
 * record or the account's finished stories. These steps hold pointers or plain values rather than
 * the controller, so they still work once the sending object is gone.
 */
#include "dataengine/HttpUserTask.h"

#include "dataengine/DataManage.h"
#include "dataengine/ParamHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::RespBase;

void HttpUserTask::GetAchievementList(Done<TasksReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<TasksReply>(getAccountByPath("Task/get_achievement_list"), ParamHelper::getBaseParam(0),
                           std::move(completedEvent), std::move(failedEvent));
}

void HttpUserTask::GetTaskList(Done<TasksReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<TasksReply>(getAccountByPath("Task/get_task_list"), ParamHelper::getBaseParam(0),
                           std::move(completedEvent), std::move(failedEvent));
}

void HttpUserTask::AcceptTaskItem(const Ptr<Model::TaskObject>& info, Done<RespBase> completedEvent,
                                  Failed failedEvent) {
    auto step = [info](const Ptr<RespBase>& r) {
        // The reply is a plain RespBase, so the new state is set here instead of being read from a
        // returned task.
        if (r && r->isSuccess() && info) info->taskState(static_cast<int32_t>(Model::TaskState::tsUnCompleted));
    };
    doAsyncWeb<RespBase>(getAccountByPath("Task/accept_task_item"), ParamHelper::getObjectParam(info),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserTask::GotTaskItem(const Ptr<Model::TaskObject>& info, Done<ItemsReply> completedEvent,
                               Failed failedEvent) {
    auto step = [info](const Ptr<ItemsReply>& r) {
        if (!r || !r->isSuccess() || !info) return;
        info->isGotItem(1);
        checkUserItems(r.get(), r->list().get());
        // Runs for the one task collected, while FinishTaskStory passes on the list of ids the
        // server returned.
        doFinishTask(r.get(), info->taskId());
    };
    doAsyncWeb<ItemsReply>(getAccountByPath("Task/got_task_item"), ParamHelper::getObjectParam(info),
                           std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserTask::FinishTaskStory(int32_t storyId, Done<FinishedReply> completedEvent, Failed failedEvent) {
    // The story id travels as the task id, so story 2 is sent as taskId 2.
    auto story = std::make_shared<Model::TaskObject>(storyId, 0);
    auto step = [storyId](const Ptr<FinishedReply>& r) {
        if (!r || !r->isSuccess()) return;
        const auto& stories = DataManage::Current().AccInfo()->finishStorys();
        // A story reported twice is stored once. Without a list nothing is stored, but the tasks
        // are still announced.
        if (stories && !stories->Contains(storyId)) stories->Add(storyId);
        doFinishTasks(r.get(), r->list().get());
    };
    doAsyncWeb<FinishedReply>(getAccountByPath("Task/finish_task_story"), ParamHelper::getObjectParam(story),
                              std::move(completedEvent), std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
