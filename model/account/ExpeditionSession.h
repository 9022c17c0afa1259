#pragma once
// One stage of an expedition run: the opponent to beat, with the heroes and states the stage's
// battle is fought against.
#include <cstdint>
#include <string>

#include "model/account/BattleCardInfo.h"
#include "model/account/ExpeditionBattleCard.h"
#include "model/account/UserCard.h"
#include "model/core/ModelBase.h"
#include "model/core/ObservableCollection.h"

namespace Zentro::Glimmark::Model {

class ExpeditionSession : public ModelBase {
// battleId is the opponent's user id. The opponent's heroes come as full records in
// battleCardJson (compact list form) or as team text in battleCardStr, their states as card-state
// text in battleCardInfo; the three collections are rebuilt from them by RegenCards.
#define ExpeditionSession_PROPERTIES(PROP, FIELD, GETTER)                 \
    PROP(int32_t, userId)                                                 \
    PROP(int32_t, battleId)                                               \
    PROP(int32_t, battleLevel)                                            \
    PROP(std::string, battleName)                                         \
    PROP(int32_t, battleHeader)                                           \
    PROP(int32_t, battleIndex)                                            \
    PROP(int32_t, isGotReward)                                            \
    PROP(int32_t, isFinish)                                               \
    PROP(std::string, battleRecord)                                       \
    PROP(int32_t, battleAbility)                                          \
    PROP(std::string, battleCardInfo)                                     \
    PROP(std::string, battleCardJson)                                     \
    PROP(std::string, battleCardStr)                                      \
    PROP(Ptr<ObservableCollection<Ptr<UserCard>>>, battleCards)           \
    PROP(Ptr<ObservableCollection<Ptr<BattleCardInfo>>>, battleCardInfos) \
    PROP(Ptr<ObservableCollection<Ptr<ExpeditionBattleCard>>>, expeditionBattleCards)
    GLIM_RECORD(ExpeditionSession, ModelBase, ExpeditionSession_PROPERTIES)

public:
    // battleCards from the team text, while there are none yet.
    void regenBattleCards();
    // battleCards from battleCardJson (read once per stage record; an unreadable text is ignored),
    // then one state per hero (full when the text has none) and the enemy team.
    void regenBattleCardInfos();
    // Both, in this order.
    void RegenCards();

private:
    // Whether battleCardJson has been read into battleCards; not on the wire.
    bool _isParseJson = false;
};

}  // namespace Zentro::Glimmark::Model
