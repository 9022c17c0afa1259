// The battle runner: plays one battle on the shared design fixture without a screen and prints its
// result.
//
//   battle-headless [--mode pve-auto|pve-bot|pvp] [--seed N] [--level ID] [--data DIR]
//                   [--trace FILE] [--check FILE]
//
// The account's heroes fight the level's stages (level battles) or the same heroes as the opponent,
// replaying a record made with the seed (arena battles). --trace writes the battle's trace, result
// and destroy record; --check compares them byte for byte with a file written before.
// Exit code 0 on success, 1 when the battle was stuck or failed or the check found a difference,
// 2 for a bad argument.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "apps/battle-headless/BattleRunner.h"
#include "apps/battle-headless/BattleTeams.h"
#include "apps/battle-headless/FixtureData.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"

namespace {

using namespace Zentro::Glimmark;

constexpr const char* Usage =
    "usage: battle-headless [--mode pve-auto|pve-bot|pvp] [--seed N] [--level ID] [--data DIR]\n"
    "                       [--trace FILE] [--check FILE]\n";

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

const char* SideName(Side side) {
    switch (side) {
        case Side::Ally: return "Ally";
        case Side::Enemy: return "Enemy";
        default: return "None";
    }
}

// What the trace file holds: the trace, then the result and the destroy record.
std::string Report(const Apps::BattleOutcome& out) {
    std::ostringstream s;
    s << out.trace << "Result winner=" << SideName(out.winner) << " win=" << out.isWin << " hp=" << out.hpRatio
      << " elapsed=" << out.elapsed << " stuck=" << out.stuck << '\n'
      << "Record\n"
      << out.destroyRecord;
    return s.str();
}

// The first line where the two differ, from 1; 0 when they are equal.
size_t FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return 0;
    size_t line = 1;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    Apps::BattleMode mode = Apps::BattleMode::PveAuto;
    uint64_t seed = 20261229;
    int32_t level = 20101;
    std::string dataDir = GLIM_TESTDATA;
    std::string tracePath, checkPath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (!hasValue) {
            std::cerr << "battle-headless: unknown or incomplete argument " << a << '\n' << Usage;
            return 2;
        }
        const std::string v = argv[++i];
        bool ok = true;
        if (a == "--mode") {
            auto m = Apps::ParseBattleMode(v);
            ok = m.has_value();
            if (m) mode = *m;
        } else if (a == "--seed") {
            ok = ParseNumber(v, seed);
        } else if (a == "--level") {
            ok = ParseNumber(v, level);
        } else if (a == "--data") {
            dataDir = v;
        } else if (a == "--trace") {
            tracePath = v;
        } else if (a == "--check") {
            checkPath = v;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "battle-headless: bad argument " << a << ' ' << v << '\n' << Usage;
            return 2;
        }
    }

    Apps::BattleOutcome out;
    try {
        Apps::FixtureData fixture(dataDir);
        const auto& owned = DataEngine::DataManage::SharedInstance().AccInfo()->UserCards()->Items();
        const Apps::BattleTeams::Cards heroes(owned.begin(), owned.end());
        Apps::BattleSpec spec;
        spec.mode = mode;
        spec.seed = seed;
        spec.load = [&](Director& d) {
            return mode == Apps::BattleMode::Pvp ? Apps::BattleTeams::LoadArena(d, heroes, heroes)
                                                 : Apps::BattleTeams::LoadLevel(d, heroes, level);
        };
        out = Apps::BattleRunner::Run(spec);
    } catch (const std::exception& e) {
        std::cerr << "battle-headless: " << e.what() << '\n';
        return 1;
    }
    if (!out.error.empty()) {
        std::cerr << "battle-headless: the battle could not be played: " << out.error << '\n';
        return 1;
    }
    std::cout << "battle:  " << Apps::BattleModeName(mode) << ", seed " << seed << '\n'
              << "result:  "
              << (out.stuck   ? "stuck"
                  : out.isWin ? "won"
                              : "lost")
              << " (winner " << SideName(out.winner) << ")\n"
              << "heroes:  " << out.hpRatio * 100.0f << "% hit points left\n"
              << "time:    " << out.elapsed << " virtual ms in " << out.ticks << " frames, " << out.swaps << " swaps\n"
              << "record:  " << std::count(out.destroyRecord.begin(), out.destroyRecord.end(), '\n') << " groups\n";

    const std::string report = Report(out);
    // Read before the trace is written: both options may name the same file.
    std::optional<std::string> expected;
    if (!checkPath.empty()) {
        std::ifstream f(checkPath, std::ios::binary);
        if (!f) {
            std::cerr << "battle-headless: cannot read " << checkPath << '\n';
            return 1;
        }
        std::ostringstream text;
        text << f.rdbuf();
        expected = text.str();
    }
    if (!tracePath.empty()) {
        std::ofstream f(tracePath, std::ios::binary | std::ios::trunc);
        f << report;
        if (!f.flush()) {
            std::cerr << "battle-headless: cannot write " << tracePath << '\n';
            return 1;
        }
        std::cout << "trace:   written to " << tracePath << '\n';
    }
    int rc = out.stuck ? 1 : 0;
    if (out.stuck) std::cerr << "battle-headless: the battle did not end within its time cap\n";
    if (expected) {
        if (size_t line = FirstDifference(*expected, report)) {
            std::cerr << "battle-headless: the trace differs from " << checkPath << " at line " << line << '\n';
            rc = 1;
        } else {
            std::cout << "check:   identical to " << checkPath << '\n';
        }
    }
    return rc;
}
