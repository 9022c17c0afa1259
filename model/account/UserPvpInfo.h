#pragma once
// An arena opponent or rank-list entry, with the team read from its team text.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/account/UserCard.h"
#include "model/account/UserPvp.h"
#include "model/core/ObservableCollection.h"

namespace Zentro::Glimmark::Model {

class UserPvpInfo : public UserPvp {
// cardsStr is the team text: per hero "cardId_cardLv_star_qualityId", heroes joined by ",".
// userCards is read from it by genCardsFromString.
#define UserPvpInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, nickName)                     \
    PROP(int32_t, gameHeader)                       \
    PROP(int32_t, headerEdge)                       \
    PROP(int32_t, userLevel)                        \
    PROP(int32_t, totalAbility)                     \
    PROP(std::string, cardsStr)                     \
    PROP(Ptr<ObservableCollection<Ptr<UserCard>>>, userCards)
    GLIM_RECORD(UserPvpInfo, UserPvp, UserPvpInfo_PROPERTIES)

public:
    // The heroes of a team text, in team order; never null. An entry with fewer than four fields,
    // or with one of its four that is not a decimal integer, is skipped: taking later fields in
    // its place would put them on the wrong stats.
    static Ptr<ObservableCollection<Ptr<UserCard>>> ParseUserCard(int32_t userId, std::string_view cardsStr);

    // Fills userCards from cardsStr and, when it holds a hero, rewrites cards from them.
    void genCardsFromString();
};

}  // namespace Zentro::Glimmark::Model
