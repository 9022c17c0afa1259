/*
 * Asks for the day's tasks and collects the reward of one; a collected reward is booked locally
 * from the reply by a step handed to doAsyncWeb.
 */
#include "dataengine/HttpDailyTask.h"

#include "dataengine/ParamHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;

void HttpDailyTask::GetDailyTask(Done<DailyReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<DailyReply>(getAccountByPath("DailyTask/daily_task_list"), ParamHelper::getBaseParam(0),
                           std::move(completedEvent), std::move(failedEvent));
}

void HttpDailyTask::GotDailyTaskItem(const Ptr<Model::DailyInfo>& info, Done<ItemsReply> completedEvent,
                                     Failed failedEvent) {
    // The step captures info by value, so the record outlives the request. A failed reply changes
    // nothing; a successful one marks the task collected and passes the items on to
    // checkUserItems.
    auto step = [info](const Ptr<ItemsReply>& r) {
        if (!r || !r->isSuccess() || !info) return;
        info->isGotItem(1);
        checkUserItems(r.get(), r->list().get());
    };
    doAsyncWeb<ItemsReply>(getAccountByPath("DailyTask/got_daily_task_item"), ParamHelper::getObjectParam(info),
                           std::move(completedEvent), std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
