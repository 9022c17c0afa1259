#pragma once
// The effect templates the effects take from the pool, built over the generated art: "Rune",
// "SpellLaunchEffect", "SpellBullet", "EnemyEffect", "EnemyEffect1", "Hit1Effect".."Hit5Effect",
// "EnemyDead1", "EnemyDead2", "Flashburst1", "AimEffect" and "E001".."E012".
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace Platform {
class Engine;
class Node;
class Resources;
}  // namespace Platform

namespace EffectTemplates {

// One effect template over the generated art: a centred picture whose FrameAnimation plays a
// sheet of numbered frames, or shows one picture, and is started by the effect itself. A sheet of
// n frames plays (n - 1) / fps seconds; a single picture has no animation of its own.
struct Look {
    std::string name;
    // A picture ("Effect/Rune") or a sheet of numbered frames ("Frames/Hit1").
    std::string art;
    bool frames;
    Platform::Vec2 size;
    int fps = 18;
    // Pictures the effect hands back itself stay out when their play ends.
    bool handBack = true;
    Platform::Color color{1, 1, 1, 1};
};
// Registers the template `look.name`, built from `look` each time it is loaded; `more` then adds
// what the look alone does not carry (children, a canvas group, another animation).
void Add(Platform::Resources& resources, const Look& look,
         std::function<void(Platform::Engine&, Platform::Node&)> more = {});

// Every name Register adds.
const std::vector<std::string>& Names();
void Register(Platform::Resources& resources);

}  // namespace EffectTemplates
