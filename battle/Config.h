#pragma once
// The battle's tunable numbers: read afresh from the server's game constants on every access, with a
// built-in value for each when there are none (or in test mode).
#include <cstdint>

#include "battle/Range.h"

namespace Zentro::Glimmark {

namespace Model {
class GameConst;
}

class Config {
public:
    // Auto battle makes at most this many combos per colour; a larger setting is taken as malformed.
    static constexpr int32_t MaxAutoBattleCombos = 100;

    static bool IsTestMode();
    static void IsTestMode(bool value);
    // Null in test mode or while the data manager holds no constants.
    static const Model::GameConst* GameConfig();

    static float SuperModeMaxTimeScale();
    static float SuperModeMax();
    static float AttackFactor();
    static float SuperModeMaxAttack();
    static float SuperModeCellPoint();
    static float SuperModeChainPoint();
    static float SuperModeDownSpeed();
    static int32_t PvPBattleDuration();
    static int32_t PvPPuzzleDuration();
    static float ComboAttackFactor();
    static float ChainAttackFactor();
    static float HPEnergyFactor();
    static float KillEnergy();
    static float PVPEnergyScale();
    // From the system-config row "AutoBattleRange{grade + 1}"; 1..2 when missing or malformed. Test
    // mode does not change it.
    static Range AutoBattleRange();
};

}  // namespace Zentro::Glimmark
