#pragma once
// The units' templates: "Battle/Ally", "Battle/Enemy", "Battle/Boss" and "Battle/BuffItem".
#include "platform/media/Resources.h"

namespace BattleUnitTemplates {

void Register(Platform::Resources& resources);

}  // namespace BattleUnitTemplates
