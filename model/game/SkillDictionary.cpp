#include "model/game/SkillDictionary.h"

namespace Zentro::Glimmark::Model {

void SkillDictionary::RegenData(const GameData&, const GameCollection*, bool) {}

void SkillDictionary::afterLoaded() {}

}  // namespace Zentro::Glimmark::Model
