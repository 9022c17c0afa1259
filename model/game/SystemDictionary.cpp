#include "model/game/SystemDictionary.h"

namespace Zentro::Glimmark::Model {

void SystemDictionary::RegenData(const GameData&, const GameCollection*, bool) {}

void SystemDictionary::afterLoaded() {}

}  // namespace Zentro::Glimmark::Model
