#pragma once
// A hero card as it enters an expedition battle: the card with the state it carries. The battle
// core lowers the team's HP and defence by what the hero has lost and starts it with its energy.
#include "model/account/BattleCardInfo.h"
#include "model/account/UserCard.h"

namespace Zentro::Glimmark::Model {

class ExpeditionBattleCard : public UserCard {
#define ExpeditionBattleCard_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(float, cardHp)                                      \
    PROP(float, cardDef)                                     \
    PROP(float, skillEngrgy)
    GLIM_RECORD(ExpeditionBattleCard, UserCard, ExpeditionBattleCard_PROPERTIES)

public:
    // The info's card copied by name (its lists shared, not cloned), when it has one, then the
    // info's state.
    static Ptr<ExpeditionBattleCard> CopyExpeditionBattleCard(const BattleCardInfo& info);
};

}  // namespace Zentro::Glimmark::Model
