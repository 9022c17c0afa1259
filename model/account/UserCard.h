#pragma once
// One hero the player owns, with the equipment it wears and its skills; the account holds at most
// one per cardId.
#include <cstdint>
#include <optional>
#include <string>

#include "model/account/CardItem.h"
#include "model/account/UserSkill.h"
#include "model/core/ModelBase.h"
#include "model/core/ObservableCollection.h"
#include "model/core/TypeOf.h"
#include "model/data/ICard.h"

namespace Zentro::Glimmark::Model {

class UserCard : public ModelBase, public ICard {
// cardSkills and cardItems stay null until the server sends some or the merge creates them; a
// null cardItems means no equipment.
#define UserCard_PROPERTIES(PROP, FIELD, GETTER)                \
    PROP(int32_t, userId)                                       \
    PROP(int32_t, qualityId)                                    \
    PROP(int32_t, star)                                         \
    PROP(int32_t, cardId)                                       \
    PROP(int32_t, cardLv)                                       \
    PROP(int32_t, cardExp)                                      \
    PROP(int32_t, ability)                                      \
    PROP(Ptr<ObservableCollection<Ptr<UserSkill>>>, cardSkills) \
    PROP(Ptr<ObservableCollection<Ptr<CardItem>>>, cardItems)
    GLIM_RECORD(UserCard, ModelBase, UserCard_PROPERTIES)

public:
    UserCard() = default;
    // The body of a hero request.
    UserCard(int32_t userId, int32_t cardId);

    PropertyChangedEvent& PropertyChanged() override { return ObjectBase::PropertyChanged(); }

    // The team's card ids in team order joined by "," (no spaces, no trailing ","), as the battle
    // requests and the arena profile carry a team; nothing for a null or empty team, so the
    // caller leaves its text unset. Null entries are passed over.
    static std::optional<std::string> JoinCardIds(const List<Ptr<UserCard>>* team);
};

}  // namespace Zentro::Glimmark::Model
