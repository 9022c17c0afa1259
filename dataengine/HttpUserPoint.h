#pragma once
// The point controller: energy, skill points, coins, bread and arena tickets bought with crystals,
// and the reset of the arena cool-down. Prices and limits are the server's to check.
#include <cstdint>

#include "dataengine/HttpBase.h"
#include "model/account/ComItem.h"
#include "model/account/RespCommonList.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserPoint : public HttpBase {
public:
    using ComItemsReply = Model::RespCommonList<Model::Ptr<Model::ComItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void BuyUserEngery(Done<Model::RespBase> completedEvent, Failed failedEvent);
    // The skill points are set to their maximum before the reply's delta is merged.
    void BuyUserSkill(Done<Model::RespBase> completedEvent, Failed failedEvent);
    // `count` purchases at once, sent as the envelope's source id.
    void BuyUserCoin(int32_t count, Done<ComItemsReply> completedEvent, Failed failedEvent);
    void BuyUserBread(Done<Model::RespBase> completedEvent, Failed failedEvent);
    // Both end the arena cool-down countdown.
    void BuyUserPvp(Done<Model::RespBase> completedEvent, Failed failedEvent);
    void ResetUserPvp(Done<Model::RespBase> completedEvent, Failed failedEvent);

private:
    void EndPvpCountdown(const char* path, Done<Model::RespBase> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
