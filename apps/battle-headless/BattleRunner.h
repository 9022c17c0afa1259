#pragma once
// Plays whole battles without a screen: a level battle in auto battle or by a bot, or an arena
// battle by a bot against the opponent's destroy record. All draws come from one source seeded
// with the battle's seed, and the scene runs on a virtual clock, so a seed and the same teams give
// the same destroy record, result and trace. A battle that has not ended within the virtual-time
// cap is reported as stuck, which is a failure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/battle-headless/HeadlessBattleView.h"
#include "battle/units/Side.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {
class Director;
class PuzzleConfig;
}  // namespace Zentro::Glimmark

namespace Zentro::Glimmark::Apps {

enum class BattleMode { PveAuto, PveBot, Pvp };

// "pve-auto", "pve-bot", "pvp".
const char* BattleModeName(BattleMode mode);
std::optional<BattleMode> ParseBattleMode(const std::string& name);

struct BattleSpec {
    BattleMode mode = BattleMode::PveAuto;
    uint64_t seed = 1;
    // Adds the player's heroes and the stages to the new director (it is current while this runs).
    // Answers an error text, empty when the battle can begin.
    std::function<std::string(Director&)> load;
    // Arena battles: the opponent's destroy record text. Without one a record is made with the
    // seed, as an opponent who never posted one would have.
    std::optional<std::string> enemyRecord;
    // Level battles: the board's configuration; null takes the built-in one.
    Model::Ptr<PuzzleConfig> puzzleConfig;
    // Virtual milliseconds the battle may take before it counts as stuck.
    int64_t timeCap = 20 * 60 * 1000;
    bool tracing = true;
    HeadlessBattleView::Durations durations;
};

struct BattleOutcome {
    // Ended within the cap.
    bool ended = false;
    bool stuck = false;
    // Why the battle could not begin; empty otherwise.
    std::string error;
    Side winner = Side::None;
    bool isWin = false;
    // The heroes' hit points left over their maximum, all heroes together.
    float hpRatio = 0.0f;
    // Virtual milliseconds from the first tick to the battle's end.
    int64_t elapsed = 0;
    int64_t ticks = 0;
    int32_t swaps = 0;
    // The player's destroy record text, as an arena battle posts it.
    std::string destroyRecord;
    // The opponent's record the battle replayed (arena battles).
    std::string enemyRecord;
    std::vector<HeadlessBattleView::ShownItem> shownEnemyItems;
    std::string trace;

    // Ended with a winner and not stuck.
    bool Ok() const { return ended && !stuck && error.empty(); }
};

class BattleRunner {
public:
    static BattleOutcome Run(const BattleSpec& spec);
    // The record an opponent without one replays: made by DestroyRecordBuilder from the seed.
    static std::string MakeEnemyRecord(uint64_t seed);
};

}  // namespace Zentro::Glimmark::Apps
