#pragma once
// The game server's level controller: the map and weekday levels with their playable sub-levels
// built from the server's states, a level battle's begin and end (each after the server clock),
// attempt purchases, sweeps and star-chest pickups.
#include <cstdint>

#include "dataengine/HttpUserBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/data/Enumerations.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleLevel.h"
#include "model/session/BattleResult.h"
#include "model/session/BattleSubLevel.h"
#include "model/session/LevelSession.h"
#include "model/session/SpecialLevel.h"
#include "model/session/SweepResult.h"

namespace Zentro::Glimmark::DataEngine {

class HttpBattleLevel : public HttpUserBase {
public:
    using LevelsReply = Model::RespCommonList<Model::Ptr<Model::BattleLevel>>;
    using SpecialLevelsReply = Model::RespCommonList<Model::Ptr<Model::SpecialLevel>>;
    using SessionReply = Model::RespCommonObject<Model::Ptr<Model::LevelSession>>;
    using ResultReply = Model::RespCommonObject<Model::Ptr<Model::BattleResult>>;
    using SweepReply = Model::RespCommonObject<Model::Ptr<Model::SweepResult>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    // The attempts a normal sub-level shows: it never runs out.
    static constexpr int32_t NormalLevelCount = 99999;

    void GetBattleLevels(Model::LevelType type, Done<LevelsReply> completedEvent, Failed failedEvent);
    void GetSpecailLevels(Done<SpecialLevelsReply> completedEvent, Failed failedEvent);
    // Both ask the server clock first. When that fails, the failure delegate runs with the clock's
    // reply and the battle request is never sent.
    void BeginBattleLevels(const Model::Ptr<Model::BattleInfo>& info, Done<SessionReply> completedEvent,
                           Failed failedEvent);
    // `level` may be null: the battle is still reported, and no count changes.
    void EndBattleLevels(const Model::Ptr<Model::BattleSubLevel>& level, const Model::Ptr<Model::BattleInfo>& info,
                         Done<ResultReply> completedEvent, Failed failedEvent);
    void BuyLevelCount(const Model::Ptr<Model::BattleSubLevel>& level, Done<Model::RespBase> completedEvent,
                       Failed failedEvent);
    void SweepBattleLevel(const Model::Ptr<Model::BattleSubLevel>& level, int32_t sweepCount,
                          Done<SweepReply> completedEvent, Failed failedEvent);
    void PickupLevelTreasure(const Model::Ptr<Model::BattleLevel>& level, int32_t levelStar,
                             Done<ResultReply> completedEvent, Failed failedEvent);

    // The sub-level building of the two fetches, on the reply's own records; read the data manager's
    // design data, constants and player.
    static void RegenLevels(const Model::List<Model::Ptr<Model::BattleLevel>>* list);
    static void RegenSpLevels(Model::List<Model::Ptr<Model::SpecialLevel>>* list);
    // The attempt bookkeeping and reward flags after a won battle or a sweep.
    static void AfterBattle(const Model::Ptr<Model::BattleSubLevel>& level, const Model::BattleInfo& info,
                            const ResultReply& reply);
    static void AfterSweep(const Model::Ptr<Model::BattleSubLevel>& level, int32_t sweepCount, const SweepReply& reply);
};

}  // namespace Zentro::Glimmark::DataEngine
