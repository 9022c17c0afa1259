#pragma once
// The player's account on the game server (and the nickname at the account centre): the whole
// account, the user detail (also as the silent heartbeat), red dots, settings, staff commands, gift
// codes, the avatar and the share rewards.
#include <cstdint>
#include <string>

#include "dataengine/HttpBase.h"
#include "model/account/AccData.h"
#include "model/account/ComItem.h"
#include "model/account/RespCollectionList.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserCard.h"
#include "model/account/UserDetail.h"
#include "model/account/UserItem.h"

namespace Zentro::Glimmark::DataEngine {

class HttpAccountData : public HttpBase {
public:
    using AccReply = Model::RespCommonObject<Model::Ptr<Model::AccData>>;
    using DetailReply = Model::RespCommonObject<Model::Ptr<Model::UserDetail>>;
    using PointReply = Model::RespCommonList<int32_t>;
    using CardsReply = Model::RespCollectionList<Model::Ptr<Model::UserCard>>;
    using ItemsReply = Model::RespCollectionList<Model::Ptr<Model::UserItem>>;
    using ItemListReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using ComItemsReply = Model::RespCommonList<Model::Ptr<Model::ComItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    // The account snapshot: the lists emptied, the record merged, the point timers restarted.
    void GetAccData(Done<AccReply> completedEvent, Failed failedEvent);
    // Nothing is sent (and nothing runs) before the login, while the account is known to be
    // invalid, or while a skill batch is being submitted.
    void GetUserDetail(Done<DetailReply> completedEvent, Failed failedEvent);
    void SilentUserDetail(Done<DetailReply> completedEvent = nullptr, Failed failedEvent = nullptr);
    void GetUserPoint(Done<PointReply> completedEvent, Failed failedEvent);
    void GetUserCards(Done<CardsReply> completedEvent, Failed failedEvent);
    void GetUserItems(Done<ItemsReply> completedEvent, Failed failedEvent);
    void SetAccountConfig(const std::string& key, const std::string& value, Done<Model::RespBase> completedEvent,
                          Failed failedEvent);
    void ExecGmCmd(const std::string& cmd, Done<Model::RespBase> completedEvent, Failed failedEvent);
    void GotRedeemCode(const std::string& code, Done<ItemListReply> completedEvent, Failed failedEvent);
    void ResetNickName(const std::string& nickName, Done<ComItemsReply> completedEvent, Failed failedEvent);
    void ResetUserHeader(int32_t headerId, Done<ComItemsReply> completedEvent, Failed failedEvent);
    void ShareGame(Done<Model::RespBase> completedEvent, Failed failedEvent);
    void ShareBattle(Done<Model::RespBase> completedEvent, Failed failedEvent);

private:
    void UserDetail(Done<DetailReply> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
