#pragma once
// The treasure controller: the chests with their free-opening countdowns (rebuilt by the list
// reply), and a chest bought or opened for free.
#include "dataengine/HttpUserBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/UserItem.h"
#include "model/session/TreasureObject.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserTreasure : public HttpUserBase {
public:
    using TreasureListReply = Model::RespCommonList<Model::Ptr<Model::TreasureObject>>;
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetTreasureList(Done<TreasureListReply> completedEvent, Failed failedEvent);
    // On success a chest with a design row counts one more purchase and, when it has a free time,
    // is no longer free (whether this opening was); the reply's items get their new-card marks.
    void BuyTreasureItem(const Model::Ptr<Model::TreasureObject>& obj, bool isFree, Done<ItemsReply> completedEvent,
                         Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
