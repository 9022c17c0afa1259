#pragma once
// The effect templates the effects take from the pool, built over the generated art: "Rune",
// "SpellLaunchEffect", "SpellBullet", "EnemyEffect", "EnemyEffect1", "Hit1Effect".."Hit5Effect",
// "EnemyDead1", "EnemyDead2", "Flashburst1" and "E001".."E012".
#include <string>
#include <vector>

namespace Platform {
class Resources;
}

namespace EffectTemplates {

// Every name Register adds.
const std::vector<std::string>& Names();
void Register(Platform::Resources& resources);

}  // namespace EffectTemplates
