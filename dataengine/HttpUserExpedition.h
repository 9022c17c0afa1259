#pragma once
// The game server's expedition controller. The one copy of the run the client holds,
// AccData::expeditionInfo, is kept current from every reply; a stage battle's begin and end each
// ask the server clock first.
#include <cstdint>

#include "dataengine/HttpUserBase.h"
#include "model/account/ExpeditionBattleInfo.h"
#include "model/account/ExpeditionBattleResult.h"
#include "model/account/ExpeditionBattleSession.h"
#include "model/account/ExpeditionInfo.h"
#include "model/account/ExpeditionRewardResult.h"
#include "model/account/RespCommonObject.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserExpedition : public HttpUserBase {
public:
    using InfoReply = Model::RespCommonObject<Model::Ptr<Model::ExpeditionInfo>>;
    using BattleReply = Model::RespCommonObject<Model::Ptr<Model::ExpeditionBattleSession>>;
    using FinishReply = Model::RespCommonObject<Model::Ptr<Model::ExpeditionBattleResult>>;
    using RewardReply = Model::RespCommonObject<Model::Ptr<Model::ExpeditionRewardResult>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    // The full state while no run is stored, else a refresh that hands the caller the stored run.
    void GetExpeditionInfo(Done<InfoReply> completedEvent, Failed failedEvent);
    void _GetExpeditionInfo(Done<InfoReply> completedEvent, Failed failedEvent);
    void _RefreshExpeditionState(Done<InfoReply> completedEvent, Failed failedEvent);
    void BeginExpeditionSession(Done<InfoReply> completedEvent, Failed failedEvent);
    void BeginExpeditionSessionExt(int32_t expeditionType, Done<InfoReply> completedEvent, Failed failedEvent);
    // The battle on the run's last stage. Without a stored stage nothing is sent and nothing runs.
    // A reply whose stage is none of the stored ones fails as a data error and changes nothing.
    void BeginExpeditionBattle(Done<BattleReply> completedEvent, Failed failedEvent);
    void FinishExpeditionBattle(const Model::Ptr<Model::ExpeditionBattleInfo>& info, Done<FinishReply> completedEvent,
                                Failed failedEvent);
    void GotExpeditionReward(Done<RewardReply> completedEvent, Failed failedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
