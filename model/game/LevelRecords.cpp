/*
 * Picks the stage's placements of one round and sorts them into a fresh list.
 */
#include "model/game/LevelRecords.h"

#include <algorithm>

namespace Zentro::Glimmark::Model {

Links<LevelData> SubLevel::GetLevelDatas(int32_t round) const {
    auto out = NewLinks<LevelData>();
    if (!LevelDatas) return out;
    for (const Ptr<LevelData>& row : *LevelDatas)
        if (row && row->levelIndex() == round) out->push_back(row);
    // Stable, so rows with equal orderIndex keep their list order.
    std::ranges::stable_sort(*out, {}, [](const Ptr<LevelData>& row) { return row->orderIndex(); });
    return out;
}

}  // namespace Zentro::Glimmark::Model
