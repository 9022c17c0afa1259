#pragma once
// The activity controller: keeps the account's running activities in step with the server.
#include "dataengine/HttpBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserActivity : public HttpBase {
public:
    using ActivitiesReply = Model::RespCommonList<Model::Ptr<Model::GameActivity>>;
    using ActivityReply = Model::RespCommonObject<Model::Ptr<Model::GameActivity>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetActivityList(Done<ActivitiesReply> completedEvent, Failed failedEvent);
    // Without an activity nothing is sent and the failure delegate runs.
    void GetActivityInfo(const Model::Ptr<Model::GameActivity>& activity, Done<ActivityReply> completedEvent,
                         Failed failedEvent);

    // Known activities take the received values but keep their description; new ones go to the
    // front in the order received.
    static void updateActivityList(const Model::List<Model::Ptr<Model::GameActivity>>* list);
    // The known activity of that tid takes the description and is read; an unknown one is not added.
    static void updateActivityInfo(const Model::GameActivity* activity);
};

}  // namespace Zentro::Glimmark::DataEngine
