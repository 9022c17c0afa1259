/*
 * Stands in for the scene, the card view and the board view with one object, so their animations
 * share one clock and one pending list. A request from the battle writes a trace line, creates a
 * controller and registers it with a due time. Tick moves the clock, raises the events of the due
 * controllers, lets the bot swap gems and then updates the director, which may ask for more
 * animations. Nothing here depends on real time. The object must be owned by a shared pointer,
 * because it hands itself out as both renderers.
 */
#include "apps/battle-headless/HeadlessBattleView.h"

#include <charconv>
#include <utility>

#include "battle/Cell.h"
#include "battle/DestroyGroup.h"
#include "battle/DestroyRecordItem.h"
#include "battle/Puzzle.h"
#include "battle/PuzzleTip.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/actions/SpellAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/director/Director.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/Target.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/HP.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark::Apps {

namespace {

void Append(std::string& s, int64_t v) {
    // The longest int64_t text, -9223372036854775808, has 20 characters, so the conversion always
    // fits and ec needs no test.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, end);
}

// The shortest text that reads back as the same float: the same on every run of one build.
void Append(std::string& s, float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, end);
}

// "A0:Ember" for the first hero, "E2:Goblin" for the third enemy; names repeat within a team.
void AppendMember(std::string& s, const Member* m) {
    if (!m) {
        s += '-';
        return;
    }
    s += m->Side() == Side::Ally ? 'A' : m->Side() == Side::Enemy ? 'E' : 'N';
    // Stays -1 when the member has no team or is not in its team's list, which prints as
    // "A-1:Ember". The index is the place in the list, and it is what tells members with equal
    // names apart.
    int64_t index = -1;
    if (const Team* team = m->Team()) {
        const auto& members = team->Members();
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].get() == m) index = static_cast<int64_t>(i);
    }
    Append(s, index);
    s += ':';
    s += m->ToString();
}

// Column 3, row 4 and colour 2 print as "(3,4)=2"; a null cell prints as "-", so the line keeps
// its number of fields.
void AppendCell(std::string& s, const Cell* c) {
    if (!c) {
        s += '-';
        return;
    }
    s += '(';
    Append(s, static_cast<int64_t>(c->Column()));
    s += ',';
    Append(s, static_cast<int64_t>(c->Row()));
    s += ")=";
    Append(s, static_cast<int64_t>(c->Color()));
}

std::string MemberText(const Member* m) {
    std::string s;
    AppendMember(s, m);
    return s;
}

std::string CellText(const Cell* c) {
    std::string s;
    AppendCell(s, c);
    return s;
}

void AppendHp(std::string& s, const Member* m) {
    if (!m) return;
    s += " hp=";
    Append(s, m->HP().HPValue());
}

}  // namespace

HeadlessBattleView::HeadlessBattleView(bool tracing, Durations durations) : tracing_(tracing), durations_(durations) {}

void HeadlessBattleView::Tick(Director& director) {
    // The clock moves first, so an animation of 150 ms asked for at time 0 is still running at 144
    // and completes at 160, on the tenth tick. A zero duration asked for during the Update at 160
    // is due at 160 and completes at 176.
    now_ += FrameMs;
    // Only what was asked for before this tick completes in it; what those completions ask for
    // waits at least until the next one.
    due_.clear();
    // A completion may call Register, which pushes into pending_. The loop walks due_ instead, so
    // such a push cannot invalidate its iterators.
    due_.swap(pending_);
    std::vector<Pending> running;
    for (Pending& p : due_) {
        if (p.due <= now_)
            Complete(p);
        else
            running.push_back(std::move(p));
    }
    // Kept in the order asked: the older ones first, then those the completions asked for.
    running.insert(running.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_ = std::move(running);
    // Drops this list's references to the completed controllers before the bot and the director
    // run; otherwise they would be held until the next tick.
    due_.clear();
    // The bot moves before the Update, so the director sees the swap in the same frame.
    if (bot != Bot::None) Swap(director);
    director.Update(FrameMs);
}

void HeadlessBattleView::Drain(Director& director, int32_t maxTicks) {
    // The bot stays off after the drain. Each tick still updates the director, which may ask for
    // new animations, so maxTicks bounds the loop: the default 2000 ticks are 32000 virtual ms.
    bot = Bot::None;
    for (int32_t i = 0; i < maxTicks && HasPending(); ++i) Tick(director);
}

void HeadlessBattleView::Swap(Director& director) {
    const Model::Ptr<Puzzle>& board = director.Puzzle();
    if (!board || director.IsEnded()) return;
    // Bot::None never gets here, since Tick tests it, so the other branch means Bot::Pvp. An idle
    // director is open for the level bot but not for the arena bot.
    const bool open = bot == Bot::Pve ? director.IsIdle() || director.IsPlayingPuzzle() : director.IsPlayingPuzzle();
    // Any check that fails skips the swap for this frame without counting it, and the next tick
    // tries again.
    if (!open || !board->CheckAllStatic(true) || board->IsDeadPuzzle()) return;
    const Model::Ptr<PuzzleTip>& tip = board->Tip();
    if (!tip) return;
    Model::Ptr<Cell> a = board->GetCell(tip->Position1());
    Model::Ptr<Cell> b = board->GetCell(tip->Position2());
    // A cell that is missing, burning, moving or already being exchanged refuses the swap, even
    // though the board as a whole passed the test above.
    auto rests = [](const Cell* c) { return c && !c->IsBurning() && !c->IsMoving() && !c->IsExchanged(); };
    if (!rests(a.get()) || !rests(b.get())) return;
    ++swaps_;
    // Written before Exchange, so the line shows both cells as they were and comes ahead of any
    // notice the exchange itself causes.
    if (tracing_) Note("Swap", CellText(a.get()) + ' ' + CellText(b.get()));
    board->Exchange(a, b);
}

void HeadlessBattleView::Note(std::string_view notice, std::string_view details) {
    // Callers that build details test tracing_ first to spare the formatting; this test covers
    // those that pass a bare notice. A swap at 160 ms gives "160 Swap (2,3)=1 (3,3)=4".
    if (!tracing_) return;
    Append(trace_, now_);
    trace_ += ' ';
    trace_ += notice;
    if (!details.empty()) {
        trace_ += ' ';
        trace_ += details;
    }
    trace_ += '\n';
}

void HeadlessBattleView::Register(int32_t duration, Kind kind, Model::Ptr<AnimationController> controller) {
    // A negative duration counts as zero, so the due time is never earlier than now.
    pending_.push_back(Pending{now_ + (duration > 0 ? duration : 0), kind, std::move(controller)});
}

Model::Ptr<AnimationController> HeadlessBattleView::Later(int32_t duration) {
    auto c = std::make_shared<AnimationController>();
    // The pending list shares ownership with the caller, so the controller completes even if the
    // caller drops its pointer.
    Register(duration, Kind::Plain, c);
    return c;
}

// Raises the events a finished animation owes its listeners, chosen by kind. The static casts
// below hold because PlayAttackAnimation alone registers Kind::Attack and DoDestroyCellAnimation
// alone registers Kind::Destroy, each with the matching controller type. A new caller of Register
// must keep that pairing.
void HeadlessBattleView::Complete(const Pending& p) {
    switch (p.kind) {
        case Kind::Attack: {
            auto& attack = static_cast<AttackAnimationController&>(*p.controller);
            const Model::Ptr<AttackAction>& action = attack.Attack();
            if (action) {
                // Read once before the first hit, so all targets get the same number of hits
                // whatever the hits change.
                const int32_t hits = action->TotalHit();
                // A copy: a hit may kill and the list must not move under the loop.
                std::vector<Member*> targets;
                if (const Model::Ptr<Targets>& t = action->Targets())
                    for (const Model::Ptr<Target>& entry : t->TargetList())
                        if (entry && entry->Member()) targets.push_back(entry->Member());
                // One target takes all its hits before the next one starts, and the hit index
                // begins again at 0: two targets with three hits give 0, 1, 2 and then 0, 1, 2. A
                // target is not tested for being alive between hits.
                for (Member* target : targets)
                    for (int32_t h = 0; h < hits; ++h) {
                        // Raised before the trace line is built, so the hp in that line is read
                        // after the hit's listeners have run.
                        attack.RaiseHit(target->SharedFromThis(), h);
                        if (tracing_) {
                            std::string d;
                            AppendMember(d, action->Actor());
                            d += '>';
                            AppendMember(d, target);
                            d += " #";
                            Append(d, static_cast<int64_t>(h));
                            AppendHp(d, target);
                            Note("Hit", d);
                        }
                    }
            }
            // Also raised when there is no action or no target, so whoever waits for the attack
            // can go on.
            attack.RaiseCompleted();
            break;
        }
        case Kind::Destroy: {
            auto& destroy = static_cast<DestroyAnimationController&>(*p.controller);
            // Destroyed comes before completed, so listeners to the first event run while the
            // animation has not yet been reported as finished.
            destroy.RaiseDestroyed();
            destroy.RaiseCompleted();
            break;
        }
        case Kind::Plain: p.controller->RaiseCompleted(); break;
    }
}

// ---- the scene

Model::Ptr<IPuzzleRenderer> HeadlessBattleView::PuzzleRenderer() const {
    // The method is const, so shared_from_this yields a pointer to const, and the cast is needed
    // to return a renderer that can be called. Without a shared pointer owning the view,
    // shared_from_this throws std::bad_weak_ptr.
    return std::const_pointer_cast<HeadlessBattleView>(shared_from_this());
}
Model::Ptr<ICardRenderer> HeadlessBattleView::CardRenderer() const {
    return std::const_pointer_cast<HeadlessBattleView>(shared_from_this());
}

void HeadlessBattleView::OnBeginBattle() { Note("BeginBattle"); }
void HeadlessBattleView::OnBeginStage() { Note("BeginStage"); }
void HeadlessBattleView::OnBeginRound() {
    // Kept with tracing off too, because the times of the shown opponent groups are counted from
    // here.
    roundBegan_ = now_;
    Note("BeginRound");
}
void HeadlessBattleView::OnBeginPuzzle() { Note("BeginPuzzle"); }
void HeadlessBattleView::OnEndPuzzle() { Note("EndPuzzle"); }
void HeadlessBattleView::OnBeginTeamAction() { Note("BeginTeamAction"); }
void HeadlessBattleView::OnEndTeamAction() { Note("EndTeamAction"); }
void HeadlessBattleView::OnEndRound() { Note("EndRound"); }
void HeadlessBattleView::OnEndStage() { Note("EndStage"); }
void HeadlessBattleView::OnEndBattle() { Note("EndBattle"); }
void HeadlessBattleView::OnSuperProgressChanged(float progress) {
    if (!tracing_) return;
    std::string d;
    Append(d, progress);
    Note("SuperProgress", d);
}
void HeadlessBattleView::Freeze() { Note("Freeze"); }
void HeadlessBattleView::Unfreeze() { Note("Unfreeze"); }

Model::Ptr<AnimationController> HeadlessBattleView::DoBeginStageAnimation() {
    Note("StageAnimation");
    return Later(durations_.stage);
}
Model::Ptr<AnimationController> HeadlessBattleView::DoStepNextStageAnimation() {
    Note("NextStageAnimation");
    return Later(durations_.stage);
}
void HeadlessBattleView::DoShowEnemyDestroyRecord(const Model::Ptr<DestroyRecordItem>& item) {
    if (!item) return;
    // Stored before the tracing test, so ShownEnemyItems is filled in untraced runs as well. A
    // group shown at 480 in a round that began at 320 gets 160; before the first round the count
    // starts from 0.
    shown_.push_back(ShownItem{now_ - roundBegan_, item->Stamp(), item->Color(), item->Count(), item->ChainCount()});
    if (!tracing_) return;
    std::string d;
    Append(d, static_cast<int64_t>(item->Stamp()));
    d += ':';
    Append(d, static_cast<int64_t>(item->Color()));
    d += ',';
    Append(d, static_cast<int64_t>(item->Count()));
    d += ',';
    Append(d, static_cast<int64_t>(item->ChainCount()));
    Note("EnemyGroup", d);
}
Model::Ptr<AnimationController> HeadlessBattleView::DoUpdateFinalAttack() {
    Note("FinalAttack");
    return Later(durations_.finalAttack);
}
void HeadlessBattleView::DoEnablePuzzle() {
    // This flag is just kept for PuzzleEnabled; the bot's Swap does not look at it.
    puzzleEnabled_ = true;
    Note("EnablePuzzle");
}
void HeadlessBattleView::DoDisablePuzzle() {
    puzzleEnabled_ = false;
    Note("DisablePuzzle");
}
Model::Ptr<AnimationController> HeadlessBattleView::DoUpdateAttack(const Model::Ptr<Member>& member) {
    if (tracing_) Note("UpdateAttack", MemberText(member.get()));
    return Later(durations_.updateAttack);
}

// ---- the cards

void HeadlessBattleView::PlayActionAnimation(const Model::Ptr<Member>& member) {
    if (tracing_) Note("Action", MemberText(member.get()));
}

Model::Ptr<AnimationController> HeadlessBattleView::PlaySpellingAnimation(const Model::Ptr<SpellAction>& action) {
    if (tracing_) {
        std::string d;
        // A null action is traced as "-" and still gets its controller below, so the caller has
        // something to wait on.
        AppendMember(d, action ? action->Actor() : nullptr);
        if (action && action->Spell()) d += ' ' + action->Spell()->Name();
        Note("Spelling", d);
    }
    return Later(durations_.spelling);
}

Model::Ptr<AnimationController> HeadlessBattleView::StopSpellingAnimation(const Model::Ptr<SpellAction>& action) {
    if (tracing_) Note("StopSpelling", MemberText(action ? action->Actor() : nullptr));
    return Later(durations_.stopSpelling);
}

Model::Ptr<AttackAnimationController> HeadlessBattleView::PlayAttackAnimation(const Model::Ptr<AttackAction>& attack) {
    // The targets are taken as the attack starts, traced or not: taken at its first hit instead,
    // they would be drawn after other draws, and the trace switch would change the battle.
    if (attack) attack->Targets();
    if (tracing_ && attack) {
        std::string d;
        AppendMember(d, attack->Actor());
        if (attack->SpellInfo()) d += ' ' + attack->SpellInfo()->Name();
        const Model::Ptr<Targets>& targets = attack->Targets();
        d += " targets=";
        // Attacks without a target list print targets=0.
        Append(d, static_cast<int64_t>(targets ? targets->TargetList().size() : 0));
        d += " hits=";
        Append(d, static_cast<int64_t>(attack->TotalHit()));
        Note("Attack", d);
    }
    // A null attack gets a controller too; Complete then finds no action, raises no hit and just
    // completes it.
    auto c = std::make_shared<AttackAnimationController>(attack);
    Register(durations_.attack, Kind::Attack, c);
    return c;
}

Model::Ptr<AnimationController> HeadlessBattleView::PlayHitAnimation(const Model::Ptr<AttackDamage>& damage) {
    if (tracing_ && damage) {
        std::string d;
        AppendMember(d, damage->Target());
        d += " damage=";
        Append(d, damage->TotalDamage());
        if (damage->IsMiss()) d += " miss";
        if (damage->IsCritical()) d += " critical";
        Note("HitAnimation", d);
    }
    return Later(durations_.hit);
}

namespace {

// Gives the target and, if there is one, the buff's name after a space. A null action gives an
// empty text, for which Note writes the bare notice.
std::string BuffDetails(const BuffAction* action) {
    if (!action) return {};
    std::string d = MemberText(action->Target());
    if (action->Buff()) d += ' ' + action->Buff()->Name();
    return d;
}

}  // namespace

Model::Ptr<AnimationController> HeadlessBattleView::PlayAttachBuffAnimation(
    const Model::Ptr<AttachBuffAction>& action) {
    if (tracing_) Note("AttachBuff", BuffDetails(action.get()));
    return Later(durations_.buff);
}
Model::Ptr<AnimationController> HeadlessBattleView::PlayDetachBuffAnimation(
    const Model::Ptr<DetachBuffAction>& action) {
    if (tracing_) Note("DetachBuff", BuffDetails(action.get()));
    return Later(durations_.buff);
}
Model::Ptr<AnimationController> HeadlessBattleView::PlayTriggerBuffAnimation(
    const Model::Ptr<TriggerBuffAction>& action) {
    if (tracing_) Note("TriggerBuff", BuffDetails(action.get()));
    return Later(durations_.buff);
}
Model::Ptr<AnimationController> HeadlessBattleView::PlayDeadAnimation(const Model::Ptr<Member>& member) {
    if (tracing_) Note("Dead", MemberText(member.get()));
    return Later(durations_.dead);
}
void HeadlessBattleView::UpdateWaitRound(const Model::Ptr<Member>& member) {
    if (tracing_) Note("WaitRound", MemberText(member.get()));
}

// ---- the board

Model::Ptr<AnimationController> HeadlessBattleView::DoExchangeAnimation(const Model::Ptr<Cell>& cell1,
                                                                        const Model::Ptr<Cell>& cell2) {
    if (tracing_) Note("Exchange", CellText(cell1.get()) + ' ' + CellText(cell2.get()));
    return Later(durations_.exchange);
}

Model::Ptr<DestroyAnimationController> HeadlessBattleView::DoDestroyCellAnimation(const Model::Ptr<Cell>& cell) {
    if (tracing_) Note("DestroyCell", CellText(cell.get()));
    // This type is needed instead of Later's plain controller because Complete raises the
    // destroyed event on it as well.
    auto c = std::make_shared<DestroyAnimationController>();
    Register(durations_.destroy, Kind::Destroy, c);
    return c;
}

Model::Ptr<AnimationController> HeadlessBattleView::DoMoveCellAnimation(const Model::Ptr<Cell>& cell) {
    if (tracing_) Note("MoveCell", CellText(cell.get()));
    return Later(durations_.move);
}

Model::Ptr<AnimationController> HeadlessBattleView::DoRebuildAnimation() {
    Note("Rebuild");
    return Later(durations_.rebuild);
}

void HeadlessBattleView::DoBurningAnimation(const Model::Ptr<Cell>& cell) {
    if (tracing_) Note("Burning", CellText(cell.get()));
}

void HeadlessBattleView::DoShowCombo(const Model::Ptr<DestroyGroup>& group, int32_t combo) {
    if (!tracing_) return;
    std::string d;
    // Combo 3 of a group of colour 2 reads "3 color=2"; without a group the number stands alone.
    Append(d, static_cast<int64_t>(combo));
    if (group) {
        d += " color=";
        Append(d, static_cast<int64_t>(group->Color()));
    }
    Note("Combo", d);
}

void HeadlessBattleView::DoShowChain(const Model::Ptr<Cell>& cell, int32_t chain) {
    if (!tracing_) return;
    std::string d;
    Append(d, static_cast<int64_t>(chain));
    d += ' ';
    AppendCell(d, cell.get());
    Note("Chain", d);
}

}  // namespace Zentro::Glimmark::Apps
