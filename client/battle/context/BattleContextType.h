#pragma once
// The kind of battle a context starts: a map level, an arena fight or an expedition fight.
#include <cstdint>

enum class BattleContextType : int32_t { PVE = 0, PVP = 1, Expedition = 2 };
