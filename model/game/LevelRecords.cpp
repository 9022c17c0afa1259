#include "model/game/LevelRecords.h"

namespace Zentro::Glimmark::Model {

Links<LevelData> SubLevel::GetLevelDatas(int32_t) const { return NewLinks<LevelData>(); }

}  // namespace Zentro::Glimmark::Model
