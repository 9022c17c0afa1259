#pragma once
// The battle's pop views: pause, results, spell offer, tutorial and the hidden-shop notice.
namespace Platform {
class Resources;
}

namespace BattleResults {

// Every template of this folder.
void RegisterTemplates(Platform::Resources& resources);

}  // namespace BattleResults
