#include "model/game/LevelDictionary.h"

namespace Zentro::Glimmark::Model {

void LevelDictionary::RegenData(const GameData&, const GameCollection*, bool) {}

void LevelDictionary::afterLoaded() {}

}  // namespace Zentro::Glimmark::Model
