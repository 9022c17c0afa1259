/*
 * Computes the reward rate of an enemy placement as a sum of shares.
 */
#include "model/data/GDLevelData.h"

namespace Zentro::Glimmark::Model {

float GDLevelData::getRewardRate() const {
    // With levelIndex 3, isShow 1 and isBoss 1 the sum is 0.03 + 0.05 + 0.05 + 0.2 = 0.33.
    return levelIndex() * 0.01f + 0.05f + isShow() * 0.05f + (isBoss() == 1 ? 0.2f : 0.0f);
}

}  // namespace Zentro::Glimmark::Model
