#pragma once
// The timed points of a player (energy, skill points, bread) as the client's point timers count
// them: from the start of the running period (the player's energyTime, skillPtTime, breadTime), one
// point per interval of the design's constant (EngrgyTime minutes, SkillTime seconds, BreadTime
// minutes), up to the limit. A kind at its limit has no period (time 0).
#include "model/account/RespBase.h"
#include "tools/devserver/World.h"

namespace Zentro::Glimmark::DevServer {

// The points regenerated up to the clock; the period's start moves by the whole intervals counted.
// Runs before every game operation of the player.
void Regenerate(const World& w, Player& p);
// After an operation changed the points: a kind below its limit without a period starts one now, a
// kind at its limit ends it; `reply` then carries the three times (when one runs), so the client
// restarts its timers from the values it holds once the reply's delta is merged.
void PointsChanged(const World& w, Player& p, Model::RespBase& reply);

}  // namespace Zentro::Glimmark::DevServer
