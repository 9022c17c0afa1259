/*
 * Turns a history entry into the arena profile of the other player, copying the battle* values
 * field by field.
 */
#include "model/session/PvpReplayInfo.h"

#include <memory>

namespace Zentro::Glimmark::Model {

Ptr<UserPvpInfo> PvpReplayInfo::GetChallengerInfo() const {
    auto info = std::make_shared<UserPvpInfo>();
    info->userId(battleId());
    info->gameHeader(battleHeader());
    info->nickName(battleNick());
    info->userLevel(battleLevel());
    // The collection is new, but it holds the entry's own UserCard pointers, so a change to a card
    // shows in both.
    const Ptr<List<Ptr<UserCard>>> cards = battleCards();
    info->userCards(cards ? std::make_shared<ObservableCollection<Ptr<UserCard>>>(*cards)
                          : std::make_shared<ObservableCollection<Ptr<UserCard>>>());
    return info;
}

}  // namespace Zentro::Glimmark::Model
