#pragma once
// The end report of an expedition battle, and the card-state text in which the server sends and
// takes the heroes' states: per hero "cardId_hp_def_energy", heroes joined by ",".
#include <cstdint>
#include <string>
#include <string_view>

#include "model/account/BattleCardInfo.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class ExpeditionBattleInfo : public ObjectBase {
// isWin is 1 when the player's side won. The HP and defence of each side are team values, as
// fractions of their maximum; the card lists carry each member's id and energy only.
#define ExpeditionBattleInfo_PROPERTIES(PROP, FIELD, GETTER)    \
    PROP(std::string, token)                                    \
    PROP(int32_t, isWin)                                        \
    PROP(Ptr<List<Ptr<BattleCardInfo>>>, expeditionBattleCards) \
    PROP(float, battleHp)                                       \
    PROP(float, battleDef)                                      \
    PROP(Ptr<List<Ptr<BattleCardInfo>>>, userBattleCards)       \
    PROP(float, userHp)                                         \
    PROP(float, userDef)                                        \
    PROP(int64_t, clientEndTime)                                \
    PROP(int64_t, clientOffsetTime)                             \
    PROP(int64_t, serverTime)
    GLIM_RECORD(ExpeditionBattleInfo, ObjectBase, ExpeditionBattleInfo_PROPERTIES)

public:
    // The states of a card-state text in text order; never null. Read leniently: a piece is cut
    // at its first "+", and one without an integer id and three finite decimal numbers is
    // skipped. "." is the decimal point whatever the process locale.
    static Ptr<List<Ptr<BattleCardInfo>>> ConvertToCardList(std::string_view cardInfo);
    // The card-state text of the states: each number with exactly two decimals; empty for none.
    static std::string ConvertToString(const List<Ptr<BattleCardInfo>>& cards);
};

}  // namespace Zentro::Glimmark::Model
