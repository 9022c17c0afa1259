/*
 * Joins the account's heroes with the states parsed from the run's cards text: the level bar picks
 * the heroes, and each is matched to its state by cardId.
 */
#include "model/account/UserExpedition.h"

#include <memory>

#include "model/account/AccData.h"
#include "model/account/ExpeditionBattleInfo.h"
#include "model/account/ProviderManage.h"
#include "model/data/GameConst.h"

namespace Zentro::Glimmark::Model {

Ptr<List<Ptr<ExpeditionBattleCard>>> UserExpedition::GetUserCards() const {
    auto result = std::make_shared<List<Ptr<ExpeditionBattleCard>>>();
    const auto states = ExpeditionBattleInfo::ConvertToCardList(cards());
    IDataManage* data = ProviderManage::SharedInstance()->DataManage();
    if (!data) return result;
    AccData* account = data->AccInfo();
    GameConst* constants = data->GameConfig();
    if (!account || !constants) return result;
    const auto heroes = account->UserCards();
    if (!heroes) return result;
    const int32_t minLevel = constants->ExpeditionCardLv();
    for (const Ptr<UserCard>& hero : *heroes) {
        // A hero exactly at the bar stays: with a bar of 20, level 20 passes and 19 is skipped.
        if (!hero || hero->cardLv() < minLevel) continue;
        const Ptr<BattleCardInfo> state = BattleCardInfo::StateOf(*states, hero->cardId());
        // The hero must be attached first, since the list entry is made from this state.
        state->card(hero);
        result->push_back(ExpeditionBattleCard::CopyExpeditionBattleCard(*state));
    }
    return result;
}

}  // namespace Zentro::Glimmark::Model
