#pragma once
// What the loopback game server keeps of a player's weekday levels, star chests, arena and
// expedition, made on the player's first request of one of them.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/account/ExpeditionInfo.h"
#include "model/session/BattleRecord.h"
#include "model/session/PvpReplayInfo.h"
#include "tools/devserver/World.h"

namespace Zentro::Glimmark::DevServer {

// The error paths these operations refuse with (rows of the design's ErrorPaths).
struct ModeState {
    int64_t countDay = -1;                              // the day the counts of today are of
    std::map<int32_t, int32_t> levelBattlesToday;       // weekday level -> battles won today
    std::set<std::pair<int32_t, int32_t>> levelChests;  // (level, star) picked up
    int32_t pvpBattlesToday = 0;
    int32_t pendingHonor = 0;                                        // arena honour not yet collected
    std::vector<Model::Ptr<Model::PvpReplayInfo>> replays;           // newest first
    std::map<std::string, Model::Ptr<Model::BattleRecord>> records;  // by replay token
    Model::Ptr<Model::ExpeditionInfo> expedition;                    // null before the first run
    std::map<std::string, int32_t> expeditionBattles;                // token -> stage index
};

inline ModeState& ModesOf(Player& p) {
    if (!p.modes) p.modes = std::make_shared<ModeState>();
    return *p.modes;
}

// The same, with the counts of today started again once the server clock is on a new day (UTC).
inline ModeState& TodayOf(const World& w, Player& p) {
    ModeState& m = ModesOf(p);
    const int64_t today = w.clock() / 86400000;
    if (m.countDay != today) {
        m.countDay = today;
        m.levelBattlesToday.clear();
        m.pvpBattlesToday = 0;
    }
    return m;
}

}  // namespace Zentro::Glimmark::DevServer
