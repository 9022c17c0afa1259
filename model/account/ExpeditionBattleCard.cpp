/*
 * Builds the battle card from the hero's own card first and the state second, so a state without a
 * card still yields one carrying its id-independent numbers.
 */
#include "model/account/ExpeditionBattleCard.h"

#include <memory>

#include "model/core/DeepCopyHelper.h"

namespace Zentro::Glimmark::Model {

Ptr<ExpeditionBattleCard> ExpeditionBattleCard::CopyExpeditionBattleCard(const BattleCardInfo& info) {
    auto card = std::make_shared<ExpeditionBattleCard>();
    if (const Ptr<UserCard> from = info.card()) DeepCopyHelper::Copy(card.get(), from.get());
    card->cardHp(info.cardHp());
    card->cardDef(info.cardDef());
    card->skillEngrgy(info.skillEngrgy());
    return card;
}

}  // namespace Zentro::Glimmark::Model
