#pragma once
// How effects reach the current battle scene (Battle::Current): its effect layer, its units, its
// routines, its sounds and its whole-field shake. Used only while a battle runs.
#include <string>

#include "platform/engine/Routine.h"

class BattleEffectLayer;
class BattleUnit;

namespace Platform {
class RectTransform;
}
namespace Zentro::Glimmark {
class Member;
}

namespace EffectUtility {

BattleEffectLayer* EffectLayer();
Platform::RectTransform* EffectLayerTransform();
// Battle::GetPlayer for a member on the ally side, else Battle::GetEnemy; null without a battle.
BattleUnit* GetUnit(const Zentro::Glimmark::Member* member);
// Runs the routine on the battle scene; an empty handle (the routine dropped) without one.
Platform::RoutineHandle StartCoroutine(Platform::Routine routine);
// The clip of exactly that name after `delay` scaled seconds at volume 1; a missing one logs
// "Can't find audio: {name}" and plays nothing.
void PlaySound(const std::string& clipName, float delay = 0);
void ShakeBattleField();

}  // namespace EffectUtility
