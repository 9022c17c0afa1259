#pragma once
// The base of the battles against another player's stored team: the scene's PVP director replays
// the opponent's destroy record.
#include <string>

#include "client/battle/context/BattleContext.h"

class PVPBattleContext : public BattleContext {
public:
    explicit PVPBattleContext(float requestOffset) : BattleContext(requestOffset) {}

    // The opponent's destroy record text.
    virtual std::string BattleRecord() const = 0;
};
