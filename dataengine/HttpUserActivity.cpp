#include "dataengine/HttpUserActivity.h"

#include "dataengine/DataManage.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"
#include "model/core/DeepCopyHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::GameActivity;
using Model::Ptr;

namespace {

Ptr<GameActivity> Known(int32_t tid) {
    const auto& known = DataManage::Current().AccInfo()->GameActivitys();
    if (known)
        for (const auto& a : *known)
            if (a && a->tid() == tid) return a;
    return nullptr;
}

}  // namespace

void HttpUserActivity::GetActivityList(Done<ActivitiesReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<ActivitiesReply>& r) {
        if (r && r->isSuccess()) updateActivityList(r->list().get());
    };
    doAsyncWeb<ActivitiesReply>(getAccountByPath("Activity/get_activity_list"), ParamHelper::getBaseParam(0),
                                std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserActivity::GetActivityInfo(const Ptr<GameActivity>& activity, Done<ActivityReply> completedEvent,
                                       Failed failedEvent) {
    static const std::string path = "Activity/get_activity_info";
    if (!activity) return MissingArgument(failedEvent, path);
    auto asked = std::make_shared<GameActivity>();
    asked->tid(activity->tid());
    auto step = [](const Ptr<ActivityReply>& r) {
        if (r && r->isSuccess()) updateActivityInfo(r->obj().get());
    };
    doAsyncWeb<ActivityReply>(getAccountByPath(path), ParamHelper::getObjectParam(asked), std::move(completedEvent),
                              std::move(failedEvent), true, step);
}

void HttpUserActivity::updateActivityList(const Model::List<Ptr<GameActivity>>* list) {
    const auto& known = DataManage::Current().AccInfo()->GameActivitys();
    if (!list || list->empty() || !known) return;
    static const Model::DeepCopyHelper::Names ignores = {"actDesc"};
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        const Ptr<GameActivity>& received = *it;
        if (!received) continue;
        if (Ptr<GameActivity> held = Known(received->tid())) {
            Model::DeepCopyHelper::Copy(held.get(), received.get(), &ignores);
        } else {
            known->Insert(0, received);
        }
    }
}

void HttpUserActivity::updateActivityInfo(const GameActivity* activity) {
    if (!activity) return;
    if (Ptr<GameActivity> held = Known(activity->tid())) {
        held->actDesc(activity->actDesc());
        held->isRead(1);
    }
}

}  // namespace Zentro::Glimmark::DataEngine
