/*
 * Carries an expedition fight from the chosen cards to the finish report. The cards are kept
 * twice, as chosen and as the plain team list the scene reads, while the begin reply supplies the
 * battle record and the token. At the end the director's teams are reduced to ratios and card
 * states, which go into a new report object with the clock's time.
 */
#include "client/battle/context/ExpeditionBattleContext.h"

#include "battle/director/Director.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "dataengine/HttpUserExpedition.h"
#include "dataengine/MissingArgument.h"
#include "model/account/ExpeditionBattleInfo.h"

namespace G = Zentro::Glimmark;
using G::Model::Ptr;

namespace {

constexpr const char* EndPath = "Expedition/finish_expedition_battle";

}  // namespace

ExpeditionBattleContext::ExpeditionBattleContext(float requestOffset) : PVPBattleContext(requestOffset) {
    BattleContextType(::BattleContextType::Expedition);
}

void ExpeditionBattleContext::SelectedAllys(Ptr<ExpeditionCardList> cards) {
    selectedAllys_ = std::move(cards);
    // The new list copies the pointers, so both lists share the card objects, but a card added to
    // the chosen list later does not reach the team.
    allyTeam_ = selectedAllys_ ? std::make_shared<CardList>(selectedAllys_->begin(), selectedAllys_->end()) : nullptr;
}

std::string ExpeditionBattleContext::BattleRecord() const {
    return info_ && info_->battleSession() ? info_->battleSession()->battleRecord() : std::string();
}

Ptr<G::Model::List<Ptr<G::Model::BattleCardInfo>>> ExpeditionBattleContext::CreateBattleCardInfos(const G::Team* team) {
    auto cards = std::make_shared<G::Model::List<Ptr<G::Model::BattleCardInfo>>>();
    if (!team) return cards;
    for (const Ptr<G::Member>& member : team->Members()) {
        auto card = std::make_shared<G::Model::BattleCardInfo>();
        // A member without a monster still gets a card, with id 0, so positions keep matching the
        // team.
        card->cardId(member->Monster() ? member->Monster()->ImageId() : 0);
        card->skillEngrgy(member->Energy().Value());
        cards->push_back(std::move(card));
    }
    return cards;
}

void ExpeditionBattleContext::PostBattleResult(const Ptr<G::Director>& director, Success success, Failure failure) {
    if (!director || !info_) return G::DataEngine::MissingArgument(failure, EndPath);
    const G::Team* player = director->PlayerTeam().get();
    const G::Team* enemy = director->Stages().empty() ? nullptr : director->Stages().front()->EnemyTeam().get();
    const bool won = director->Winner() == G::Side::Ally;

    auto info = std::make_shared<G::Model::ExpeditionBattleInfo>();
    info->isWin(won ? 1 : 0);
    info->token(info_->token());
    // The losing side's ratios are 0; a lost battle without a stage has no enemy to measure.
    info->userHp(won ? HpRatio(player) : 0.0f);
    info->userDef(won ? DefRatio(player) : 0.0f);
    // A win with 40 of 100 HP left sends userHp 0.4 and battleHp 0; after a loss the enemy's share
    // is sent instead.
    info->battleHp(won ? 0.0f : HpRatio(enemy));
    info->battleDef(won ? 0.0f : DefRatio(enemy));
    info->userBattleCards(CreateBattleCardInfos(player));
    info->expeditionBattleCards(CreateBattleCardInfos(enemy));
    info->clientOffsetTime(ClientOffsetTime());
    using Reply = G::DataEngine::HttpUserExpedition::FinishReply;
    // Relay sorts replies by whether they hold a record; the separate failure argument takes the
    // request's own failures.
    G::DataEngine::HttpUserExpedition().FinishExpeditionBattle(info, Relay<Reply>(success, failure, EndPath), failure);
}
