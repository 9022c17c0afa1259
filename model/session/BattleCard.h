#pragma once
// A hero of a battle or town-task result, with the experience it gained.
#include <cstdint>

#include "model/account/UserCard.h"

namespace Zentro::Glimmark::Model {

class BattleCard : public UserCard {
#define BattleCard_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, gotExp)
    GLIM_RECORD(BattleCard, UserCard, BattleCard_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
