/*
 * Sums weighted hero and equipment values into one float score and converts it to an integer at
 * the end. The data service is a static shared by all instances, published and read atomically.
 */
#include "model/account/CardAbility.h"

#include <cmath>
#include <limits>

#include "model/data/GameConst.h"
#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {

namespace {
// A float to int the way a checked cast would: clamped, NaN to 0, then truncated toward zero.
int32_t TruncateToInt32(float v) {
    // Has to come first: NaN fails both range comparisons and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    constexpr float kLimit = 2147483648.0f;  // 2^31, exactly representable
    // The largest int32_t, 2147483647, has no exact float, so the test is against 2^31 with >=.
    if (v >= kLimit) return std::numeric_limits<int32_t>::max();
    if (v <= -kLimit) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
}  // namespace

std::atomic<IDataManage*> CardAbility::dataManage_{nullptr};

CardAbility::CardAbility(IDataManage* dataManage) { dataManage_.store(dataManage, std::memory_order_release); }

int32_t CardAbility::CelCardAbility(const UserCard* card, int32_t skillPoint) const {
    // Loaded once, so the whole score uses one service even if another instance is constructed
    // meanwhile.
    IDataManage* data = dataManage_.load(std::memory_order_acquire);
    const GameConst* config = data ? data->GameConfig() : nullptr;
    if (!card || !config) return 0;

    // The level sum in 64 bits: an int sum could overflow.
    const auto levelAndStar = static_cast<float>(static_cast<int64_t>(card->cardLv()) + card->star() + 1);
    // A level 10 hero with 3 stars contributes 14 times the level rate.
    float score = static_cast<float>(skillPoint) * config->AbilitySkillRate() + levelAndStar * config->AbilityLvRate() +
                  static_cast<float>(card->qualityId()) * config->AbilityQualityRate();

    if (const auto worn = card->cardItems()) {
        const GameData* game = data->GameInfo();
        const ItemDictionary* items = game ? game->Item().get() : nullptr;
        // Gives up entirely rather than return a score that leaves the equipment out.
        if (!items) return 0;
        for (const Ptr<CardItem>& equipped : *worn) {
            if (!equipped) continue;
            const Ptr<ItemInfo> item = items->ItemInfos[equipped->itemId()];
            // An item without a data row adds nothing, and the rest still count.
            if (!item) continue;
            score += static_cast<float>(item->reqCardLv()) *
                     (static_cast<float>(equipped->strengLv()) * config->AbilityStrengRate() + 1.0f +
                      static_cast<float>(equipped->enchantStar()) * config->AbilityEnchantRate()) *
                     config->AbilityEquipmentRate();
        }
    }
    return TruncateToInt32(score);
}

}  // namespace Zentro::Glimmark::Model
