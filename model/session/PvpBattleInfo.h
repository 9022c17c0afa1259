#pragma once
// The begin reply of an arena battle: the opponent, the player's team and the session.
#include "model/account/UserCard.h"
#include "model/account/UserPvpInfo.h"
#include "model/core/TypeOf.h"
#include "model/session/PvpSession.h"

namespace Zentro::Glimmark::Model {

class PvpBattleInfo : public ModelBase {
// battleInfo carries the opponent's stored destroy record; the arena view sets userCards from its
// selection when the reply arrives.
#define PvpBattleInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<UserPvpInfo>, battleInfo)                \
    PROP(Ptr<List<Ptr<UserCard>>>, userCards)         \
    PROP(Ptr<PvpSession>, session)
    GLIM_RECORD(PvpBattleInfo, ModelBase, PvpBattleInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
