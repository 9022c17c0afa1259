/*
 * Builds a drop from item and count; the enemy fields keep their defaults.
 */
#include "model/session/BattleReward.h"

namespace Zentro::Glimmark::Model {

BattleReward::BattleReward(int32_t itemId, int32_t itemCount) {
    this->itemId(itemId);
    this->itemCount(itemCount);
}

}  // namespace Zentro::Glimmark::Model
