// The record classes of the expedition run, its stages and battles, listed once: their descriptors are compiled here, and the
// catalogue makes each by its class name.
#include "model/account/ExpeditionRecords.h"

#include "model/account/BattleCardInfo.h"
#include "model/account/ExpeditionBattleCard.h"
#include "model/account/ExpeditionBattleInfo.h"
#include "model/account/ExpeditionBattleResult.h"
#include "model/account/ExpeditionBattleSession.h"
#include "model/account/ExpeditionInfo.h"
#include "model/account/ExpeditionRewardResult.h"
#include "model/account/ExpeditionSession.h"
#include "model/account/UserExpedition.h"

namespace Zentro::Glimmark::Model {

#define GLIM_EXPEDITION_RECORDS_(X) \
    X(ExpeditionInfo)               \
    X(UserExpedition)               \
    X(BattleCardInfo)               \
    X(ExpeditionBattleCard)         \
    X(ExpeditionBattleInfo)         \
    X(ExpeditionBattleResult)       \
    X(ExpeditionBattleSession)      \
    X(ExpeditionRewardResult)       \
    X(ExpeditionSession)

GLIM_DEFINE_RECORD_LIST(ExpeditionRecords, GLIM_EXPEDITION_RECORDS_)

}  // namespace Zentro::Glimmark::Model
