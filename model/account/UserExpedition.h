#pragma once
// The player's current expedition run: its state and type, the player's heroes' states and the
// stages in order.
#include <cstdint>
#include <string>

#include "model/account/ExpeditionBattleCard.h"
#include "model/account/ExpeditionSession.h"
#include "model/core/ModelBase.h"
#include "model/core/ObservableCollection.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class UserExpedition : public ModelBase {
// expeditionState is an ExpeditionState, expeditionType an ExpeditionType; cards is card-state
// text of the player's heroes.
#define UserExpedition_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                              \
    PROP(int32_t, expeditionState)                     \
    PROP(int32_t, expeditionType)                      \
    PROP(int32_t, changedType)                         \
    PROP(int64_t, beginTime)                           \
    PROP(std::string, cards)                           \
    PROP(Ptr<ObservableCollection<Ptr<ExpeditionSession>>>, sessions)
    GLIM_RECORD(UserExpedition, ModelBase, UserExpedition_PROPERTIES)

public:
    // The account's heroes at or above the expedition level bar, in account order, each with its
    // state from cards (full when it has none); never null, and empty while the data manager, the
    // account, its heroes or the constants are missing.
    Ptr<List<Ptr<ExpeditionBattleCard>>> GetUserCards() const;
};

}  // namespace Zentro::Glimmark::Model
