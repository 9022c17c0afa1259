/*
 * Drives an arena battle on two clocks, the battle's and the replay's, both advanced by Update. A
 * round begin starts the gem phase and rewinds the replay. The end of the gem phase, the board
 * coming to rest and the end of the replay may come in different orders, so each leads to
 * CheckToBeginTeamAction, and the one that meets the last condition begins the action phase.
 * BuildActionQueue then merges both records into the queue that GetDestroyScore reads.
 */
#include "battle/director/PVPDirector.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "battle/Config.h"
#include "battle/IBattleHandler.h"
#include "battle/units/FloatCast.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {

namespace {

// Multiplies the scale a member already has, so repeated calls compound: with 1.5, a scale of 1
// becomes 1.5, then 2.25. The player's team is therefore scaled at battle begin and the enemies at
// stage begin, not each round.
void ScaleEnergy(const Team& team, float scale) {
    for (const Model::Ptr<Member>& member : team.Members()) member->Energy().Scale(member->Energy().Scale() * scale);
}

}  // namespace

// ---- replay

PVPDirector::RecordPlayer::RecordPlayer(Model::Ptr<DestroyRecord> record, Model::Ptr<IBattleHandler> battleHandler)
    : record_(record ? std::move(record) : std::make_shared<DestroyRecord>()),
      battleHandler_(std::move(battleHandler)) {}

void PVPDirector::RecordPlayer::Start() {
    index_ = 0;
    stamp_ = 0;
}

bool PVPDirector::RecordPlayer::IsEOF() const {
    return index_ < 0 || static_cast<size_t>(index_) >= record_->DestroyRecordItems().size();
}

void PVPDirector::RecordPlayer::Update(int32_t elapsed) {
    stamp_ = ClampToInt32(static_cast<int64_t>(stamp_) + elapsed);
    if (IsEOF()) return;
    const Model::Ptr<DestroyRecordItem>& item = record_->DestroyRecordItems()[static_cast<size_t>(index_)];
    // Items due together are spread over updates: with 16 ms ticks, two items stamped 40 are shown
    // at 48 and 64.
    if (stamp_ < item->Stamp()) return;
    ++index_;
    if (battleHandler_) battleHandler_->DoShowEnemyDestroyRecord(item);
}

// ---- director

Model::Ptr<Director> Director::CreatePVPDirector(Model::Ptr<IBattleHandler> handler,
                                                 Model::Ptr<DestroyRecord> enemyRecord) {
    if (!handler) throw std::invalid_argument("renderer");
    auto director = std::make_shared<PVPDirector>(std::move(handler), std::move(enemyRecord));
    director->BattleType(Glimmark::BattleType::PVP);
    MakeCurrent(director);
    return director;
}

PVPDirector::PVPDirector(Model::Ptr<IBattleHandler> handler, Model::Ptr<DestroyRecord> enemyRecord)
    : Director(std::move(handler)),
      enemyRecord_(enemyRecord ? std::move(enemyRecord) : std::make_shared<DestroyRecord>()),
      battleRemainTime_(ClampToInt32(static_cast<int64_t>(Config::PvPBattleDuration()) * 1000)) {}

void PVPDirector::Update(int32_t elapsed) {
    // The base update may begin the round, and the code below then already counts this elapsed
    // time: a first tick of 16 takes the battle clock from 90000 to 89984.
    Director::Update(elapsed);
    if (isBattleProcessing_) {
        const int64_t left = static_cast<int64_t>(battleRemainTime_) - elapsed;
        battleRemainTime_ = ClampToInt32(std::max<int64_t>(left, 0));
        if (left <= 0) Giveup();
    }
    // An empty record is at its end from the start and never gets here; the action phase then
    // waits only for the gem phase and the board.
    if (enemyRecordPlayer_ && !enemyRecordPlayer_->IsEOF()) {
        enemyRecordPlayer_->Update(elapsed);
        if (enemyRecordPlayer_->IsEOF()) CheckToBeginTeamAction();
    }
}

Model::Ptr<IDestroyScore> PVPDirector::GetDestroyScore(const Team& team) {
    // Hits come only in the action phase; before the first one there is no score to read.
    if (!actionQueue_) return nullptr;
    return team.Side() == Side::Enemy ? actionQueue_->EnemyDestroyScore() : actionQueue_->PlayerDestroyScore();
}

void PVPDirector::OnBeginBattle() {
    enemyRecordPlayer_ = std::make_shared<RecordPlayer>(enemyRecord_, Handler());
    ScaleEnergy(*PlayerTeam(), Config::PVPEnergyScale());
}

void PVPDirector::OnBeginStage() {
    if (auto enemies = EnemyTeam()) ScaleEnergy(*enemies, Config::PVPEnergyScale());
}

// Needs the record player made in OnBeginBattle. The configured seconds become milliseconds, 30
// giving 30000, multiplied in 64 bits so that the clamp sees the true product.
void PVPDirector::OnBeginRound() {
    RoundRemainTime(ClampToInt32(static_cast<int64_t>(Config::PvPPuzzleDuration()) * 1000));
    BeginPuzzle();
    // The player's record items of this round carry milliseconds since the round began.
    Puzzle()->Stamp(0);
    isBattleProcessing_ = true;
    enemyRecordPlayer_->Start();
}

void PVPDirector::OnEndPuzzle() {
    waitingForTeamAction_ = true;
    if (!Puzzle()->CheckAllStatic(true)) {
        allStatic_ = Glimmark::Puzzle::AllStaticEvent::Scoped(
            Puzzle()->AllStatic, [this](const Glimmark::Puzzle&, const PuzzleStaticEventArgs& e) {
                if (!e.IsAllStatic()) return;
                allStatic_.Reset();
                CheckToBeginTeamAction();
            });
        return;
    }
    // A replay still running begins the action phase when it ends.
    CheckToBeginTeamAction();
}

void PVPDirector::CheckToBeginTeamAction() {
    if (!waitingForTeamAction_ || IsPlayingPuzzle() || IsEnded()) return;
    if (!Puzzle()->CheckAllStatic(true) || (enemyRecordPlayer_ && !enemyRecordPlayer_->IsEOF())) return;
    // Cleared before the phase begins, so a further call finds nothing waiting and cannot begin it
    // twice.
    waitingForTeamAction_ = false;
    allStatic_.Reset();
    BeginTeamAction();
}

void PVPDirector::OnEndBattle() {
    // Groups burnt since the last action phase (a round cut short by the clock) join the posted
    // record in order too.
    if (PlayerDestroyRecord()) PVPActionQueue::SortDestroyRecord(*PlayerDestroyRecord());
    isBattleProcessing_ = false;
    // Dropping the wait and the subscription keeps a board that settles later from starting an
    // action phase.
    waitingForTeamAction_ = false;
    allStatic_.Reset();
}

Model::Ptr<Glimmark::ActionQueue> PVPDirector::BuildActionQueue() {
    actionQueue_ = std::make_shared<PVPActionQueue>(PlayerDestroyRecord(), enemyRecord_);
    return actionQueue_;
}

}  // namespace Zentro::Glimmark
