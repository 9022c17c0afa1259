/*
 * Makes up a plausible battle record by drawing groups and the time between them until the battle
 * length is reached. The draws come from RandomHelper in a fixed order, so a fixed source gives a
 * fixed text.
 */
#include "battle/DestroyRecordBuilder.h"

#include <limits>

#include "battle/RandomHelper.h"
#include "model/core/Format.h"

namespace Zentro::Glimmark {

int32_t DestroyRecordBuilder::stamp_ = 0;

int32_t DestroyRecordBuilder::Stamp() { return stamp_; }

int32_t DestroyRecordBuilder::Random(const DestroyRecordRange& range) {
    return RandomHelper::Random(range.Min(), range.Max());
}

std::string DestroyRecordBuilder::Create(const DestroyRecordBuilderConfig& config) {
    stamp_ = RandomHelper::Random(2000, 4000);
    // 64 bits, so a Duration near the 32-bit limit does not overflow.
    const int64_t end = static_cast<int64_t>(config.Duration) + RandomHelper::Random(0, 3000);
    std::string text;
    do {
        const int32_t color = RandomHelper::Random(5) + 1;
        const bool chained = RandomHelper::HitRate(config.ChainRate);
        const int32_t r = RandomHelper::Random(100);
        int32_t count, chain;
        if (chained) {
            // Draws 0..50 give 4, 51..70 give 5, and so on up to 97..99 for 9.
            count = r <= 50 ? 4 : r <= 70 ? 5 : r <= 85 ? 6 : r <= 92 ? 7 : r <= 96 ? 8 : 9;
            chain = count;
        } else {
            count = r <= 60 ? 3 : r <= 90 ? 4 : 5;
            chain = 0;
        }
        text += Model::Format("{0}:{1},{2},{3}", stamp_, color, count, chain);
        text.push_back('\n');
        // A step that does not move the stamp forward would never end the loop.
        const int64_t step = Random(chained ? config.ChainElapse : config.NormalElapse);
        const int64_t next = static_cast<int64_t>(stamp_) + (step > 0 ? step : 1);
        stamp_ = static_cast<int32_t>(next > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                                 : next);
        // The end can lie beyond the 32-bit limit; a stamp held at that limit would then stay
        // below it forever.
        if (next > std::numeric_limits<int32_t>::max()) break;
    } while (stamp_ < end);
    return text;
}

}  // namespace Zentro::Glimmark
