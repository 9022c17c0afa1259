/*
 * Hands a member to the enemy card, and does nothing without a card.
 */
#include "client/battle/tutorial/GuidePage7.h"

#include "battle/units/Member.h"

void GuidePage7::Setup(const std::shared_ptr<Zentro::Glimmark::Member>& member) {
    if (BattleEnemy* card = EnemyCard.Get()) card->SetupMember(member);
}
