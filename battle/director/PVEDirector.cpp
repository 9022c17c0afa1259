/*
 * Adds the rules of a level battle to the base director's rounds. With a player, the first swap
 * starts the gem phase and destroyed gems charge the heroes; in auto battle, unique spells are
 * cast one after another and a random result replaces the gems. Both ways meet in
 * UpdateAttackAndBeginTeamAction, which waits for the final attack display before the members act.
 * Animation callbacks hold the director weakly, because they can fire after it is gone.
 */
#include "battle/director/PVEDirector.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "battle/Config.h"
#include "battle/DestroyGroup.h"
#include "battle/DestroyScore.h"
#include "battle/IBattleHandler.h"
#include "battle/RandomHelper.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {

namespace {

bool IsFreeSpell(const Spell& spell) { return !spell.SpellInfo() || spell.SpellInfo()->EnergyNeeded() <= 0; }

}  // namespace

Model::Ptr<Director> Director::CreatePVEDirector(Model::Ptr<IBattleHandler> handler, Model::Ptr<PuzzleConfig> config) {
    if (!handler) throw std::invalid_argument("renderer");
    // Has to live in a shared_ptr, since the callbacks depend on weak_from_this. Type and config
    // are set before it becomes current, so the board's hooks never see it half set up.
    auto director = std::make_shared<PVEDirector>(std::move(handler));
    director->BattleType(Glimmark::BattleType::PVE);
    director->SetPuzzleConfig(std::move(config));
    MakeCurrent(director);
    return director;
}

PVEDirector::PVEDirector(Model::Ptr<IBattleHandler> handler) : Director(std::move(handler)) {}

void PVEDirector::Update(int32_t elapsed) {
    // Cleared before the base Update, which may itself run into a new automatic round.
    immediateAutoRounds_ = 0;
    Director::Update(elapsed);
    // The loss is capped at what is left: at a speed of 10, 500 ms cost 5, but a progress of 3
    // falls only to 0.
    if (SuperProgress() > 0 && IsPlayingPuzzle())
        SuperProgress(SuperProgress() -
                      std::min(static_cast<float>(elapsed) * Config::SuperModeDownSpeed() / 1000.0f, SuperProgress()));
    if (teamActionDeferred_) {
        teamActionDeferred_ = false;
        // Starts at 1, not 0, because the resumed round already counts: if the next one also has
        // nothing to wait for, it is deferred to the following Update.
        immediateAutoRounds_ = 1;
        UpdateAttackAndBeginTeamAction();
    }
}

// ---- energy

void PVEDirector::ChargeEnergy(int32_t color, int32_t destroy) {
    // Heroes are served in team order, each offered what the earlier ones left. If 5 gems match
    // and the first call returns 3, the next matching hero is offered 2; what remains after the
    // last is dropped.
    for (const Model::Ptr<Member>& member : PlayerTeam()->GetSurvivalMembers()) {
        if (destroy < 1) return;
        if (!member->Monster() || static_cast<int32_t>(member->Monster()->Element()) != color) continue;
        destroy -= member->ChargeEnergy(destroy);
    }
}

// ---- hooks

void PVEDirector::OnBeginBattle() {
    // Stays subscribed across all stages and rounds until OnEndBattle, and charges one unit per
    // cell of the destroyed group.
    groupDestroyed_ = Glimmark::Puzzle::GroupDestroyedEvent::Scoped(
        Puzzle()->GroupDestroyed, [this](const Glimmark::Puzzle&, const DestroyGroupEventArgs& e) {
            if (const auto& group = e.DestroyGroup())
                ChargeEnergy(group->Color(), static_cast<int32_t>(group->Cells().size()));
        });
}

void PVEDirector::OnBeginRound() {
    freeSpellsCast_.clear();
    RoundRemainTime(PuzzleDuration);
    SuperProgress(0);
    if (IsAutoBattle()) {
        if (!AutoCastUniqueSpell()) RandomDestroy();
    } else {
        SubscribeExchanged();
    }
}

void PVEDirector::OnEndRound() { exchanged_.Reset(); }  // a round a spell decided never saw a swap

void PVEDirector::SubscribeExchanged() {
    exchanged_ = Glimmark::Puzzle::ExchangedEvent::Scoped(Puzzle()->Exchanged, [this](const Glimmark::Puzzle&) {
        // Drops its own subscription, so only the first swap of a round can start the gem phase.
        exchanged_.Reset();
        if (!IsPlayingPuzzle()) BeginPuzzle();
    });
}

void PVEDirector::OnEndPuzzle() {
    // Gems may still be falling when the time is up. If all are at rest the round goes on at once;
    // otherwise it waits for an AllStatic event that reports the whole board at rest.
    if (Puzzle()->CheckAllStatic(true)) {
        UpdateAttackAndBeginTeamAction();
        return;
    }
    allStatic_ = Glimmark::Puzzle::AllStaticEvent::Scoped(
        Puzzle()->AllStatic, [this](const Glimmark::Puzzle&, const PuzzleStaticEventArgs& e) {
            if (!e.IsAllStatic()) return;
            allStatic_.Reset();
            UpdateAttackAndBeginTeamAction();
        });
}

void PVEDirector::UpdateAttackAndBeginTeamAction() {
    // The AllStatic wait is not dropped by OnEndBattle, so a battle given up while gems fall can
    // still arrive here.
    if (IsEnded()) return;
    std::weak_ptr<Director> self = weak_from_this();
    WhenCompleted(Handler()->DoUpdateFinalAttack(), [self] {
        if (auto d = self.lock()) static_cast<PVEDirector&>(*d).BeginTeamAction();
    });
}

Model::Ptr<ActionQueue> PVEDirector::BuildActionQueue() {
    queue_ = std::make_shared<PVEActionQueue>();
    // The order of adding is the order of acting: heroes before enemies.
    queue_->AddTeam(*PlayerTeam());
    if (auto enemies = EnemyTeam()) queue_->AddTeam(*enemies);
    return queue_;
}

void PVEDirector::OnEndBattle() {
    groupDestroyed_.Reset();
    exchanged_.Reset();
}

// ---- auto battle

void PVEDirector::OnEnterAutoBattle() {
    // A unique spell still running hands the round over when it ends.
    if (!IsIdle() || IsEnded() || IsCastingUniqueSpell()) return;
    // Takes the board from the player and drops the swap subscription, so a late swap cannot start
    // a gem phase beside the automatic round.
    Handler()->DoDisablePuzzle();
    exchanged_.Reset();
    if (!AutoCastUniqueSpell()) RandomDestroy();
}

// Launches at most one spell per call; the others follow through ContinueAutoBattle when it
// completes. False means nothing was launched, and the callers then go on to RandomDestroy.
bool PVEDirector::AutoCastUniqueSpell() {
    for (const Model::Ptr<Member>& member : PlayerTeam()->GetSurvivalMembers()) {
        const Model::Ptr<Spell>& spell = member->UniqueSpell();
        if (!spell || !spell->CanCast()) continue;
        const bool free = IsFreeSpell(*spell);
        // A free spell uses up no energy and could be cast again without end, so each hero gets
        // one per round.
        if (free && std::find(freeSpellsCast_.begin(), freeSpellsCast_.end(), member.get()) != freeSpellsCast_.end())
            continue;
        std::weak_ptr<Director> self = weak_from_this();
        // Marked before the launch: a spell that completes inside it continues from there.
        if (free) freeSpellsCast_.push_back(member.get());
        const bool launched = LaunchUniqueSpell(member, [self] {
            if (auto d = self.lock()) static_cast<PVEDirector&>(*d).ContinueAutoBattle();
        });
        if (!launched && free) freeSpellsCast_.pop_back();  // a refused launch ran nothing
        return launched;
    }
    return false;
}

void PVEDirector::ContinueAutoBattle() {
    if (IsEnded()) return;
    // Auto battle may have been switched off while the spell ran; then the round goes back to the
    // player, with the swap subscription and the board restored.
    if (IsAutoBattle()) {
        if (!AutoCastUniqueSpell()) RandomDestroy();
        return;
    }
    SubscribeExchanged();
    Handler()->DoEnablePuzzle();
}

void PVEDirector::RandomDestroy() {
    if (IsEnded()) return;
    // Closes the opening first, so no unique spell can be launched while the attack displays run.
    IsIdle(false);
    auto score = std::dynamic_pointer_cast<DestroyScore>(PlayerDestroyScore());
    for (int32_t color = 1; color <= Puzzle()->CellColors(); ++color) {
        const Range range = Config::AutoBattleRange();
        // For a range of 2 to 4 this is Random(3) + 2. Each combo then adds Random(3) + 3 cells.
        const int32_t combos = RandomHelper::Random(range.Max() - range.Min() + 1) + range.Min();
        int32_t destroyed = 0;
        for (int32_t i = 0; i < combos; ++i) destroyed += RandomHelper::Random(3) + 3;
        // A score of another kind is left alone, but the heroes are charged either way.
        if (score) {
            score->Combo(score->Combo() + combos);
            score->AddDestroyCells(color, destroyed);
        }
        ChargeEnergy(color, destroyed);
    }

    // Every controller is asked for before any is waited on, so the wait covers them all.
    std::vector<Model::Ptr<AnimationController>> running;
    for (const Model::Ptr<Member>& member : PlayerTeam()->GetSurvivalMembers()) {
        Model::Ptr<AnimationController> controller = Handler()->DoUpdateAttack(member);
        if (controller && !controller->IsCompleted()) running.push_back(std::move(controller));
    }
    if (running.empty()) {
        // With no animation to wait for, round after round would nest on the stack. The first such
        // round in an Update sees 0 and goes on; the next sees 1 and is left for the following
        // Update.
        if (immediateAutoRounds_++ > 0) {
            teamActionDeferred_ = true;
            return;
        }
        UpdateAttackAndBeginTeamAction();
        return;
    }
    // Set to the full number before any wait is registered, so a controller that completes at once
    // cannot bring it to 0 early; only the last completion goes on.
    auto left = std::make_shared<size_t>(running.size());
    std::weak_ptr<Director> self = weak_from_this();
    for (const auto& controller : running) {
        WhenCompleted(controller, [self, left] {
            if (--*left > 0) return;
            if (auto d = self.lock()) static_cast<PVEDirector&>(*d).UpdateAttackAndBeginTeamAction();
        });
    }
}

}  // namespace Zentro::Glimmark
