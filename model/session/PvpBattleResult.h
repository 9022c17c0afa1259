#pragma once
// The end reply of an arena battle.
#include "model/account/UserPvpInfo.h"
#include "model/session/PvpSession.h"

namespace Zentro::Glimmark::Model {

class PvpBattleResult : public ModelBase {
// userPvpInfo is the player's own profile after the battle; canShare: the win may be shared for
// the sharing reward.
#define PvpBattleResult_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<UserPvpInfo>, userPvpInfo)                 \
    PROP(Ptr<PvpSession>, session)                      \
    FIELD(bool, canShare)
    GLIM_RECORD(PvpBattleResult, ModelBase, PvpBattleResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
