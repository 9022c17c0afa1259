/*
 * Declares two requests that both answer with a list, DailyInfo rows or UserItem rows, and that
 * share one failure type.
 */
#pragma once
// The daily task controller: the day's tasks and the collection of their rewards.
#include "dataengine/HttpUserBase.h"
#include "model/account/DailyInfo.h"
#include "model/account/RespCommonList.h"
#include "model/account/UserItem.h"

namespace Zentro::Glimmark::DataEngine {

class HttpDailyTask : public HttpUserBase {
public:
    using DailyReply = Model::RespCommonList<Model::Ptr<Model::DailyInfo>>;
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetDailyTask(Done<DailyReply> completedEvent, Failed failedEvent);
    // The info passed in is changed on success: its isGotItem becomes 1, so hand over the record
    // the caller keeps, not a copy.
    void GotDailyTaskItem(const Model::Ptr<Model::DailyInfo>& info, Done<ItemsReply> completedEvent,
                          Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
