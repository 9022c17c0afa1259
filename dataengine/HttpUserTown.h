#pragma once
// The town-hall controller: the player's timed tasks, their start with a team, their collection
// and cancellation. The list reply rebuilds the town-task countdowns; collecting or cancelling
// leaves them until the next list.
#include "dataengine/HttpUserBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserCard.h"
#include "model/account/UserTown.h"
#include "model/session/TownResult.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserTown : public HttpUserBase {
public:
    using TownReply = Model::RespCommonObject<Model::Ptr<Model::UserTown>>;
    using TownListReply = Model::RespCommonList<Model::Ptr<Model::UserTown>>;
    using ResultReply = Model::RespCommonObject<Model::Ptr<Model::TownResult>>;
    using TownList = Model::List<Model::Ptr<Model::UserTown>>;
    using CardList = Model::List<Model::Ptr<Model::UserCard>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    // The team's card ids go into town.cards before sending (none for a null or empty team), so they
    // stay there even when the request fails.
    void StartTownTask(const Model::Ptr<Model::UserTown>& town, const Model::Ptr<CardList>& cards,
                       Done<TownReply> completedEvent, Failed failedEvent);
    void GetTownTaskList(Done<TownListReply> completedEvent, Failed failedEvent);
    // On success gotTown leaves `list` (the same record, when the list holds it).
    void GotTownItem(const Model::Ptr<TownList>& list, const Model::Ptr<Model::UserTown>& gotTown,
                     Done<ResultReply> completedEvent, Failed failedEvent);
    void CancelTownTask(const Model::Ptr<TownList>& list, const Model::Ptr<Model::UserTown>& gotTown,
                        Done<Model::RespBase> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
