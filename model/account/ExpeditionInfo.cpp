/*
 * Merges server replies into the run held in userExpedition. The operations first ask Stages() for
 * a non-empty list and give up without one, which lets the later code use userExpedition() and the
 * last stage unchecked. Changed stage texts are set before the regen calls that read them.
 */
#include "model/account/ExpeditionInfo.h"

#include "model/core/DeepCopyHelper.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

namespace {
constexpr int32_t kCompleted = static_cast<int32_t>(ExpeditionState::esCompleted);
}  // namespace

Ptr<ObservableCollection<Ptr<ExpeditionSession>>> ExpeditionInfo::Stages() const {
    const Ptr<UserExpedition> run = userExpedition();
    if (!run) return nullptr;
    auto stages = run->sessions();
    return stages && stages->Count() > 0 ? stages : nullptr;
}

void ExpeditionInfo::RegenSessionCard() {
    const auto stages = Stages();
    if (!stages) return;
    // Walks a copy, since a view told of a change may alter the stage list and invalidate the
    // iterators.
    for (const Ptr<ExpeditionSession>& stage : List<Ptr<ExpeditionSession>>(stages->begin(), stages->end()))
        if (stage) stage->RegenCards();
}

Ptr<ExpeditionSession> ExpeditionInfo::MaginExpeditionSession(const Ptr<ExpeditionSession>& session) {
    const auto stages = Stages();
    if (!stages || !session) return nullptr;
    Ptr<ExpeditionSession> stored;
    for (const Ptr<ExpeditionSession>& stage : *stages)
        if (stage && stage->battleId() == session->battleId() && stage->battleIndex() == session->battleIndex()) {
            stored = stage;
            break;
        }
    if (!stored) return nullptr;
    // By name, so a null text stays null.
    const ClassInfo& cls = ExpeditionSession::StaticClass();
    for (const char* name : {"battleCardInfo", "battleRecord", "battleCardJson"}) {
        const PropertyInfo& p = *cls.Find(name);
        DeepCopyHelper::SetObjectValue(*stored, DeepCopyHelper::GetObjectValue(*session, p), p);
    }
    // battleCardStr is not copied, so this works from the stored team text, and only while no
    // heroes are held.
    stored->regenBattleCards();
    stored->regenBattleCardInfos();
    return stored;
}

void ExpeditionInfo::FinishExpeditionSession(const Ptr<ExpeditionBattleInfo>& info,
                                             const Ptr<ExpeditionBattleResult>& result) {
    const auto stages = Stages();
    if (!stages || !result) return;
    // Taken even after a loss or when no stage has the result's index.
    userExpedition()->cards(result->userCardStr());
    const bool won = info && info->isWin() == 1;
    for (const Ptr<ExpeditionSession>& stage : List<Ptr<ExpeditionSession>>(stages->begin(), stages->end())) {
        if (!stage || stage->battleIndex() != result->battleIndex()) continue;
        // Only ever raised here: a later loss leaves an earlier win standing.
        if (won) stage->isFinish(1);
        stage->battleCardInfo(result->battleCardStr());
        stage->regenBattleCards();
        stage->regenBattleCardInfos();
    }
}

void ExpeditionInfo::GotExpeditionReward(const Ptr<ExpeditionRewardResult>& result) {
    const auto stages = Stages();
    if (!stages || !result) return;
    if (result->expeditionState() == kCompleted) userExpedition()->expeditionState(kCompleted);
    // Must come before the Add below, or the new stage would be marked instead. The index is valid
    // because Stages() never gives an empty list.
    if (const Ptr<ExpeditionSession> last = (*stages)[stages->Count() - 1]) last->isGotReward(1);
    if (const Ptr<ExpeditionSession> next = result->nextSession()) {
        stages->Add(next);
        next->regenBattleCards();
        next->regenBattleCardInfos();
    }
}

}  // namespace Zentro::Glimmark::Model
