#pragma once
// The check-in controller: the month's check-in state and the day's check-in.
#include "dataengine/HttpUserBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserItem.h"
#include "model/session/SignInfo.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserSign : public HttpUserBase {
public:
    using SignReply = Model::RespCommonObject<Model::Ptr<Model::SignInfo>>;
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetSignInfo(Done<SignReply> completedEvent, Failed failedEvent);
    // `info` is not sent; when given, it is marked checked in on success.
    void UserDailySign(const Model::Ptr<Model::SignInfo>& info, Done<ItemsReply> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
