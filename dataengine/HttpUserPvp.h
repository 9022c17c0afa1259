#pragma once
// The game server's arena controller: the arena state with its opponents and countdown, honour,
// an arena battle's begin and end (each after the server clock), the rankings, the replays and
// another player's profile. The teams the server sends as text become hero lists here.
#include <cstdint>

#include "dataengine/HttpUserBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserCard.h"
#include "model/account/UserItem.h"
#include "model/account/UserPvp.h"
#include "model/account/UserPvpInfo.h"
#include "model/session/BattleRecord.h"
#include "model/session/PvpBattleInfo.h"
#include "model/session/PvpBattleResult.h"
#include "model/session/PvpRankResult.h"
#include "model/session/PvpReplayInfo.h"
#include "model/session/PvpResult.h"
#include "model/session/PvpSession.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserPvp : public HttpUserBase {
public:
    using InfoReply = Model::RespCommonObject<Model::Ptr<Model::PvpResult>>;
    using HonorReply = Model::RespCommonObject<Model::Ptr<Model::UserPvp>>;
    using BeginReply = Model::RespCommonObject<Model::Ptr<Model::PvpBattleInfo>>;
    using EndReply = Model::RespCommonObject<Model::Ptr<Model::PvpBattleResult>>;
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using RankReply = Model::RespCommonObject<Model::Ptr<Model::PvpRankResult>>;
    using ReplaysReply = Model::RespCommonList<Model::Ptr<Model::PvpReplayInfo>>;
    using RecordReply = Model::RespCommonObject<Model::Ptr<Model::BattleRecord>>;
    using UserReply = Model::RespCommonObject<Model::Ptr<Model::UserPvpInfo>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    void GetPvpInfo(Done<InfoReply> completedEvent, Failed failedEvent);
    void RefreshUserPvpHonor(Done<HonorReply> completedEvent, Failed failedEvent);
    // Both ask the server clock first. When that fails, the failure delegate runs with the clock's
    // reply and the battle request is never sent.
    void BeginPvpBattle(const Model::Ptr<Model::UserPvpInfo>& battle,
                        const Model::Ptr<Model::List<Model::Ptr<Model::UserCard>>>& userCards,
                        Done<BeginReply> completedEvent, Failed failedEvent);
    // `session` is the begin reply's, with isWin, userRecord and clientOffsetTime set.
    void EndPvpBattle(const Model::Ptr<Model::PvpSession>& session, Done<EndReply> completedEvent, Failed failedEvent);
    void GotPvpHonor(Done<ItemsReply> completedEvent, Failed failedEvent);
    void GetPvpRank(Done<RankReply> completedEvent, Failed failedEvent);
    void GetAbilityRank(Done<RankReply> completedEvent, Failed failedEvent);
    // `pvpResult` may be null; when given, its replay mark is cleared on success.
    void GetPvpReplayList(const Model::Ptr<Model::PvpResult>& pvpResult, Done<ReplaysReply> completedEvent,
                          Failed failedEvent);
    void GetPvpReplayInfo(const Model::Ptr<Model::PvpReplayInfo>& replay, Done<RecordReply> completedEvent,
                          Failed failedEvent);
    void GetPvpUserInfo(int32_t battleId, Done<UserReply> completedEvent, Failed failedEvent);

    // The player's defence team made of the player's own card records, and its combat power.
    static void genOwerCards(const Model::Ptr<Model::UserPvpInfo>& owerPvp);
    // The opponents' teams from their team texts.
    static void RegenPvpCards(const Model::List<Model::Ptr<Model::UserPvpInfo>>* pvpList);
    // The arena state: both kinds of team, and the countdown set or removed.
    static void ApplyPvpInfo(const InfoReply& reply);
};

}  // namespace Zentro::Glimmark::DataEngine
