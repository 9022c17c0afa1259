#pragma once
// The bag on the game server: selling, crafting, using items (alone or on heroes) and opening
// gifts. Nothing is applied locally; the account follows the reply's delta.
#include <cstdint>

#include "dataengine/HttpUserBase.h"
#include "model/account/ReqBagItem.h"
#include "model/account/RespCommonList.h"
#include "model/account/UserItem.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserBag : public HttpUserBase {
public:
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    using Done = HttpCompletedEventHandler<Model::RespBase>;

    void SaleUserItem(int32_t itemId, int32_t itemCount, Done completedEvent, Failed failedEvent);
    // The list is sent as given.
    void SaleUserItems(const Model::Ptr<Model::List<Model::Ptr<Model::UserItem>>>& items, Done completedEvent,
                       Failed failedEvent);
    void MixUserItem(int32_t mixItemId, int32_t mixCount, Done completedEvent, Failed failedEvent);
    void MixItemDebris(int32_t itemId, int32_t itemCount, Done completedEvent, Failed failedEvent);
    void UseUserItem(int32_t itemId, int32_t itemCount, int32_t toId, Done completedEvent, Failed failedEvent);
    // One record per hero (toId); each record's userId is set to the current player first.
    void UseCardItems(const Model::Ptr<Model::List<Model::Ptr<Model::ReqBagItem>>>& items, Done completedEvent,
                      Failed failedEvent);
    // selectId: the chosen entry of a choice gift, else 0. The reply lists the items received, each
    // whole hero card new to the player marked isNewCard.
    void OpenItemGift(int32_t giftId, int32_t selectId, HttpCompletedEventHandler<ItemsReply> completedEvent,
                      Failed failedEvent);

private:
    void Send(const char* path, const Model::Ptr<Model::ReqBagItem>& body, Done completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
