/*
 * Fills hero records and flattens a team into id text.
 */
#include "model/account/UserCard.h"

namespace Zentro::Glimmark::Model {

UserCard::UserCard(int32_t userId, int32_t cardId) {
    this->userId(userId);
    this->cardId(cardId);
}

std::optional<std::string> UserCard::JoinCardIds(const List<Ptr<UserCard>>* team) {
    if (!team) return std::nullopt;
    std::string ids;
    for (const Ptr<UserCard>& card : *team) {
        if (!card) continue;
        // The comma goes before each id but the first, so ids 3, null, 7 give "3,7".
        if (!ids.empty()) ids.push_back(',');
        ids += std::to_string(card->cardId());
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

}  // namespace Zentro::Glimmark::Model
