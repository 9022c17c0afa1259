#pragma once
// The player's expedition state, held by the account, and the merges of the expedition replies
// into it. Stages are changed in place, so views bound to the collections follow.
#include <cstdint>

#include "model/account/ExpeditionBattleInfo.h"
#include "model/account/ExpeditionBattleResult.h"
#include "model/account/ExpeditionRewardResult.h"
#include "model/account/ExpeditionSession.h"
#include "model/account/UserExpedition.h"
#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class ExpeditionInfo : public ModelBase {
// totalCount is the number of stages of a run; userExpedition the current run.
#define ExpeditionInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(bool, canReset)                               \
    PROP(int32_t, totalCount)                          \
    PROP(Ptr<UserExpedition>, userExpedition)
    GLIM_RECORD(ExpeditionInfo, ModelBase, ExpeditionInfo_PROPERTIES)

public:
    // Each of the four does nothing (null for MaginExpeditionSession) while the run has no stage.

    // Rebuilds every stage's cards.
    void RegenSessionCard();
    // Merges a received stage into the stored one of the same battleId and battleIndex and returns
    // that; null when there is none. Heroes read from an earlier battleCardJson are kept.
    Ptr<ExpeditionSession> MaginExpeditionSession(const Ptr<ExpeditionSession>& session);
    // Takes the battle's result: the player's states, and the stage's win and opponent states.
    void FinishExpeditionSession(const Ptr<ExpeditionBattleInfo>& info, const Ptr<ExpeditionBattleResult>& result);
    // Marks the last stage's reward taken and appends the next stage, if any.
    void GotExpeditionReward(const Ptr<ExpeditionRewardResult>& result);

private:
    // The stages, or null while there are none.
    Ptr<ObservableCollection<Ptr<ExpeditionSession>>> Stages() const;
};

}  // namespace Zentro::Glimmark::Model
