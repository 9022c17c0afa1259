#pragma once
// The units' templates: "Battle/Ally", "Battle/Enemy", "Battle/Boss" and "Battle/BuffItem".
#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"

class BattleEnemy;

namespace BattleUnitTemplates {

void Register(Platform::Resources& resources);
// An enemy card built on `root` (a template piece when it is one): the tutorial's enemy page shows
// the same card as the field.
BattleEnemy& BuildEnemy(Platform::Engine& engine, Platform::Node& root, bool boss);

}  // namespace BattleUnitTemplates
