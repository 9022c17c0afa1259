#pragma once
// The director of level battles: the player plays each round's gem phase live (10 s from the first
// kept swap), burnt gems charge the heroes of their colour, and the heroes act before the enemies.
// In auto battle a round's gem phase is replaced by the heroes' unique spells, cast one after
// another, and a random destroy.
#include <cstdint>
#include <vector>

#include "battle/Puzzle.h"
#include "battle/director/Director.h"
#include "battle/director/PVEActionQueue.h"
#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class PVEDirector : public Director {
public:
    // The gem phase of a round, from the first kept swap.
    static constexpr int32_t PuzzleDuration = 10000;

    // Made through Director::CreatePVEDirector.
    explicit PVEDirector(Model::Ptr<IBattleHandler> handler);

    void Update(int32_t elapsed) override;

    // Offers the gems to the living heroes of that element, in team order; gems nobody takes are lost.
    void ChargeEnergy(int32_t color, int32_t destroy);
    // The automatic destroy of an auto-battle round: random combos and gems of every colour.
    void RandomDestroy();
    // Launches the first castable unique spell of the player's team; false when there is none or the
    // launch is refused.
    bool AutoCastUniqueSpell();

    // The queue of the running (or last) action phase.
    const Model::Ptr<PVEActionQueue>& Queue() const { return queue_; }

protected:
    void OnEnterAutoBattle() override;
    void OnBeginBattle() override;
    void OnEndPuzzle() override;
    void OnBeginRound() override;
    void OnEndRound() override;
    void OnEndBattle() override;
    Model::Ptr<ActionQueue> BuildActionQueue() override;

private:
    void SubscribeExchanged();
    void UpdateAttackAndBeginTeamAction();
    // After the automatic spells: the next one, the random destroy, or the round back to the player.
    void ContinueAutoBattle();

    Model::Ptr<PVEActionQueue> queue_;
    Glimmark::Puzzle::GroupDestroyedEvent::Scoped groupDestroyed_;
    Glimmark::Puzzle::ExchangedEvent::Scoped exchanged_;
    Glimmark::Puzzle::AllStaticEvent::Scoped allStatic_;
    // Free unique spells (no energy needed) auto-cast this round: each at most once, or the round
    // would never reach its random destroy.
    std::vector<const Member*> freeSpellsCast_;
    // Automatic rounds whose attack values came back at once begin their action phase at once only
    // once per Update; a battle of views that never wait would otherwise nest round in round.
    int32_t immediateAutoRounds_ = 0;
    bool teamActionDeferred_ = false;
};

}  // namespace Zentro::Glimmark
