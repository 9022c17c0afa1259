#include "model/game/CardDictionary.h"

namespace Zentro::Glimmark::Model {

void CardDictionary::RegenData(const GameData&, const GameCollection*, bool) {}

void CardDictionary::afterLoaded() {}

}  // namespace Zentro::Glimmark::Model
