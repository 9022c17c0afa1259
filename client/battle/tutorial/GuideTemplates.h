#pragma once
// The battle tutorial's page templates "BattleGuide/Page0" .. "BattleGuide/Page6", in the book's
// order: the swap demonstration, the chain demonstration, the first hero's head, the enemies'
// rounds, the arena, the ready spell and the enemy about to attack (a GuidePage7).
#include <string>

#include "platform/media/Resources.h"

namespace GuideTemplates {

inline constexpr int PageCount = 7;
std::string PagePath(int index);
void RegisterPages(Platform::Resources& resources);

}  // namespace GuideTemplates
