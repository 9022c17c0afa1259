#pragma once
// Strengthening and enchanting of a worn equipment item on the game server. The new item state
// comes with the reply's delta; a strengthening reply also lists each level gained for playback.
#include <cstdint>

#include "dataengine/HttpBase.h"
#include "model/account/CardItem.h"
#include "model/account/RespCommonObject.h"
#include "model/session/StrengResult.h"

namespace Zentro::Glimmark::DataEngine {

class HttpCardItem : public HttpBase {
public:
    using StrengReply = Model::RespCommonObject<Model::Ptr<Model::StrengResult>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;

    // Asks for the target level: the item's strengLv plus `level`. The body names no player.
    void StrengCardItem(const Model::Ptr<Model::CardItem>& info, int32_t level,
                        HttpCompletedEventHandler<StrengReply> completedEvent, Failed failedEvent);
    void StrengCardItem(const Model::Ptr<Model::CardItem>& info, HttpCompletedEventHandler<StrengReply> completedEvent,
                        Failed failedEvent);
    // Sends the caller's record unchanged, materials included.
    void EnchantCardItem(const Model::Ptr<Model::EnchantInfo>& info,
                         HttpCompletedEventHandler<Model::RespBase> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
