#pragma once
// The state one hero carries from one expedition battle to the next.
#include <cstdint>

#include "model/account/UserCard.h"
#include "model/core/Record.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class BattleCardInfo : public ObjectBase {
// cardHp and cardDef are the fractions left (1 = full); card is the hero's record, when known.
#define BattleCardInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                              \
    PROP(float, cardHp)                                \
    PROP(float, cardDef)                               \
    PROP(float, skillEngrgy)                           \
    PROP(Ptr<UserCard>, card)
    GLIM_RECORD(BattleCardInfo, ObjectBase, BattleCardInfo_PROPERTIES)

public:
    BattleCardInfo() = default;
    // cardDef is left unset.
    BattleCardInfo(int32_t cardId, float cardHp, float skillEngrgy) {
        this->cardId(cardId);
        this->cardHp(cardHp);
        this->skillEngrgy(skillEngrgy);
    }

    // The first of the states with this cardId, or a new full state (HP and defence 1, energy 0)
    // for a hero the text left out.
    static Ptr<BattleCardInfo> StateOf(const List<Ptr<BattleCardInfo>>& states, int32_t cardId);
};

}  // namespace Zentro::Glimmark::Model
