#pragma once
// A friend's hero that may help in a level battle; tid is the friend's user id and the profile
// properties are the friend's.
#include <cstdint>

#include "model/account/UserData.h"
#include "model/data/ICard.h"

namespace Zentro::Glimmark::Model {

class FriendCard : public UserData, public ICard {
#define FriendCard_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                          \
    PROP(int32_t, cardLv)                          \
    PROP(int32_t, qualityId)                       \
    PROP(int32_t, star)
    GLIM_RECORD(FriendCard, UserData, FriendCard_PROPERTIES)

public:
    PropertyChangedEvent& PropertyChanged() override { return ObjectBase::PropertyChanged(); }
};

}  // namespace Zentro::Glimmark::Model
