#include "model/game/ItemDictionary.h"

namespace Zentro::Glimmark::Model {

void ItemDictionary::RegenData(const GameData&, const GameCollection*, bool) {}

void ItemDictionary::afterLoaded() {}

}  // namespace Zentro::Glimmark::Model
