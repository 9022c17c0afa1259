#include "model/game/DailyDictionary.h"

namespace Zentro::Glimmark::Model {

void DailyDictionary::RegenData(const GameData&, const GameCollection*, bool) {}

void DailyDictionary::afterLoaded() {}

}  // namespace Zentro::Glimmark::Model
