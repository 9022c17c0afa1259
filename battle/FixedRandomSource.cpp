/*
 * Replays a fixed list of draws, reduced into the asked range.
 */
#include "battle/FixedRandomSource.h"

namespace Zentro::Glimmark {

int32_t FixedRandomSource::Random(int32_t max) {
    int64_t v = draws_.empty() ? 0 : draws_[drawn_ % draws_.size()];
    ++drawn_;
    if (max <= 1) return 0;
    v %= max;
    // The remainder keeps the sign: -3 with max 5 stays -3, then becomes 2.
    if (v < 0) v += max;
    return static_cast<int32_t>(v);
}

}  // namespace Zentro::Glimmark
