#pragma once
// The director of arena and expedition battles, against an opponent's recorded battle: the player
// plays a timed gem phase while the opponent's destroy record is replayed by its stamps; then one
// action phase merges both records. The whole battle runs against a clock, and running out of it
// loses the battle. Energy is not charged while gems burn.
#include <cstdint>

#include "battle/DestroyRecord.h"
#include "battle/Puzzle.h"
#include "battle/director/Director.h"
#include "battle/director/PVPActionQueue.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class PVPDirector : public Director {
public:
    // Shows the opponent's recorded groups on the replay clock, at most one per update.
    class RecordPlayer {
    public:
        // A null record replays nothing.
        RecordPlayer(Model::Ptr<DestroyRecord> record, Model::Ptr<IBattleHandler> battleHandler);

        void Start();
        // Every item was shown (not EOF, which is a standard macro).
        bool IsEOF() const;
        // Advances the clock; shows the next item once the clock has reached its stamp.
        void Update(int32_t elapsed);

        int32_t Index() const { return index_; }
        int32_t Stamp() const { return stamp_; }

    private:
        Model::Ptr<DestroyRecord> record_;
        Model::Ptr<IBattleHandler> battleHandler_;
        int32_t index_ = 0;
        int32_t stamp_ = 0;
    };

    // Made through Director::CreatePVPDirector; a null record counts as an empty one.
    PVPDirector(Model::Ptr<IBattleHandler> handler, Model::Ptr<DestroyRecord> enemyRecord);

    void Update(int32_t elapsed) override;
    // The merged queue's replay score of the team's side; null before the first action phase.
    Model::Ptr<IDestroyScore> GetDestroyScore(const Team& team) override;
    // Begins the action phase once the gem phase is over, the board is still and the replay ended.
    void CheckToBeginTeamAction();

    const Model::Ptr<DestroyRecord>& EnemyRecord() const { return enemyRecord_; }
    void EnemyRecord(Model::Ptr<DestroyRecord> v) {
        enemyRecord_ = v ? std::move(v) : std::make_shared<DestroyRecord>();
    }
    // Time left of the whole battle, in milliseconds.
    int32_t BattleRemainTime() const { return battleRemainTime_; }
    void BattleRemainTime(int32_t v) { battleRemainTime_ = v; }
    // Null before the first action phase.
    const Model::Ptr<PVPActionQueue>& ActionQueue() const { return actionQueue_; }
    const Model::Ptr<RecordPlayer>& EnemyRecordPlayer() const { return enemyRecordPlayer_; }
    bool IsBattleProcessing() const { return isBattleProcessing_; }

protected:
    void OnBeginBattle() override;
    void OnBeginStage() override;
    void OnEndPuzzle() override;
    void OnBeginRound() override;
    void OnEndBattle() override;
    Model::Ptr<Glimmark::ActionQueue> BuildActionQueue() override;

private:
    Model::Ptr<PVPActionQueue> actionQueue_;
    bool isBattleProcessing_ = false;
    Model::Ptr<RecordPlayer> enemyRecordPlayer_;
    Model::Ptr<DestroyRecord> enemyRecord_;
    int32_t battleRemainTime_ = 0;
    // Between the gem phase's end and the action phase's begin: only then may the action phase begin.
    bool waitingForTeamAction_ = false;
    Glimmark::Puzzle::AllStaticEvent::Scoped allStatic_;
};

}  // namespace Zentro::Glimmark
