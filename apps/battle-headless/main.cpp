// The battle runner as a program: plays one battle on the shared design fixture without a screen
// and prints its result (the help text below says how).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "apps/battle-headless/BattleRunner.h"
#include "apps/battle-headless/BattleTeams.h"
#include "apps/battle-headless/FixtureData.h"
#include "apps/battle-headless/ProgramLog.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"

namespace {

using namespace Zentro::Glimmark;

constexpr const char* Usage =
    "usage: battle-headless [--mode pve-auto|pve-bot|pvp] [--seed N] [--level ID] [--data DIR]\n"
    "                       [--trace FILE] [--check FILE] [--verbose] [--help]\n";

constexpr uint64_t DefaultSeed = 20261229;
constexpr int32_t DefaultLevel = 20101;

void PrintHelp() {
    std::cout << Usage
              << "\n"
                 "Plays one battle without a screen on a virtual clock and prints its result. The same seed\n"
                 "and data play the same battle, byte for byte.\n"
                 "\n"
                 "options:\n"
                 "  --mode MODE   pve-auto: the account's heroes fight the level's stages in auto battle;\n"
                 "                pve-bot: the same, played by a bot that swaps gems; pvp: an arena battle\n"
                 "                of the account's first hero against its other heroes, replaying a record\n"
                 "                made with the seed\n"
                 "                (default: pve-auto)\n"
                 "  --seed N      the battle's seed (default: "
              << DefaultSeed
              << ")\n"
                 "  --level ID    the sub-level of a level battle (default: "
              << DefaultLevel
              << ")\n"
                 "  --data DIR    a folder holding design/GameDictionary.json (the design data, as the server\n"
                 "                sends an update) and account/account.json (the account whose heroes fight)\n"
                 "                (default: "
              << GLIM_TESTDATA
              << ")\n"
                 "  --trace FILE  write the battle's trace, result and destroy record to FILE\n"
                 "  --check FILE  compare them byte for byte with FILE, written before by --trace; FILE\n"
                 "                may be the --trace file, which is read before it is written\n"
                 "  --verbose     also print the battle's debug lines on standard error\n"
                 "  --help, -h    print this help\n"
                 "\n"
                 "exit codes:\n"
                 "  0  the battle ended (and matched the --check file)\n"
                 "  1  the battle could not be played, did not end, or differs from the --check file\n"
                 "  2  bad arguments, or a --trace file that cannot be written\n";
}

// Whether the trace can be written, tried before the battle without changing the file: an existing
// file is opened for appending, a new one needs a writable folder. Empty when it can.
std::string CannotWrite(const std::string& path) {
    // With neither O_CREAT nor O_TRUNC, the attempt creates no file and leaves an existing one's
    // bytes alone. That matters when --check names the same file, which is read after the battle.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    // Just a missing path goes on to the folder test; other errors, such as a denied permission or
    // a path that is a folder, are the answer themselves. A missing folder also gives ENOENT here
    // and is then named by the access test.
    if (errno != ENOENT) return std::strerror(errno);
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "trace.txt" has an empty parent path, which means the current folder.
    if (folder.empty()) folder = ".";
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return folder.string() + ": " + std::strerror(errno);
    return {};
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // The whole text must be one number: "12x" stops at the x and is refused, as are "", "+5" and
    // a value too large for T. "-1" is refused for the unsigned seed but is a valid number for the
    // level.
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
    // The text compared by --check, so a change to its wording, order or number format makes files
    // written earlier by --trace differ.
    std::ostringstream s;
    s << out.trace << "Result winner=" << SideName(out.winner) << " win=" << out.isWin << " hp=" << out.hpRatio
      << " elapsed=" << out.elapsed << " stuck=" << out.stuck << '\n'
      << "Record\n"
      << out.destroyRecord;
    return s.str();
}

struct Difference {
    size_t line = 0;  // from 1; 0 when the texts are equal
    std::string expected, actual;
};

// The first line where the two differ, with that line of each.
Difference FirstDifference(const std::string& expected, const std::string& actual) {
    Difference d;
    if (expected == actual) return d;
    size_t i = 0, lineStart = 0;
    d.line = 1;
    for (; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i)
        if (expected[i] == '\n') {
            ++d.line;
            lineStart = i + 1;
        }
    // One lineStart serves both texts, because they are equal up to it. If one ends there, as
    // "a\n" does against "a\nb\n", its side reads "(end of text)" and the other "b".
    auto lineOf = [lineStart](const std::string& text) {
        if (lineStart >= text.size()) return std::string("(end of text)");
        // On a last line without a newline, find returns npos; the count is then larger than what
        // is left, and substr cuts it at the end of the text.
        return text.substr(lineStart, text.find('\n', lineStart) - lineStart);
    };
    d.expected = lineOf(expected);
    d.actual = lineOf(actual);
    return d;
}

}  // namespace

// Reads the options, tests the trace path, plays the battle inside the try block and prints the
// summary, then reads the --check file, writes the trace and compares. A later option overrides an
// earlier one of the same name, and --help ends the program as soon as it is reached.
int main(int argc, char** argv) {
    Apps::BattleMode mode = Apps::BattleMode::PveAuto;
    uint64_t seed = DefaultSeed;
    int32_t level = DefaultLevel;
    bool verbose = false;
    std::string dataDir = GLIM_TESTDATA;
    std::string tracePath, checkPath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        }
        if (a == "--verbose") {
            verbose = true;
            continue;
        }
        // Options that take no value are handled above, so whatever stands last here lacks its
        // value or is unknown. An unknown option followed by something else is refused further
        // down as a bad argument.
        if (!hasValue) {
            std::cerr << "battle-headless: unknown or incomplete argument " << a << '\n' << Usage;
            return 2;
        }
        // The next argument is taken as the value whatever it looks like, even when it begins with
        // dashes.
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

    if (!tracePath.empty()) {
        if (const std::string why = CannotWrite(tracePath); !why.empty()) {
            std::cerr << "battle-headless: cannot write the trace " << tracePath << ": " << why << '\n';
            return 2;
        }
    }

    // Created before the fixture and destroyed after it, so log lines from loading and clearing
    // the data pass through it too.
    const Apps::ProgramLog log(verbose);
    Apps::BattleOutcome out;
    try {
        // Lives to the end of the try block: the data is there for the whole battle and is cleared
        // before the report is written. What is used later has to be in out, which is declared
        // outside.
        Apps::FixtureData fixture(dataDir);
        const auto& owned = DataEngine::DataManage::SharedInstance().AccInfo()->UserCards()->Items();
        const Apps::BattleTeams::Cards heroes(owned.begin(), owned.end());
        Apps::BattleSpec spec;
        spec.mode = mode;
        spec.seed = seed;
        // An arena battle needs an opponent who is not the player's own team.
        const Apps::BattleTeams::Cards player(heroes.begin(), heroes.begin() + std::min<size_t>(heroes.size(), 1));
        const Apps::BattleTeams::Cards opponents(heroes.begin() + static_cast<std::ptrdiff_t>(player.size()),
                                                 heroes.end());
        if (mode == Apps::BattleMode::Pvp && opponents.empty())
            throw std::runtime_error("an arena battle needs at least two heroes in " + dataDir +
                                     "/account/account.json");
        // Captures the local card lists by reference, so it may only be called while this block
        // runs. A level battle gets all heroes, an arena battle just the first against the rest.
        spec.load = [&](Director& d) {
            return mode == Apps::BattleMode::Pvp ? Apps::BattleTeams::LoadArena(d, player, opponents)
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
    // Stuck is tested before the win, so a battle without an end is never shown as won or lost. A
    // ratio of 0.25 prints as 25%, and the group count is the number of newlines in the destroy
    // record.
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
        // An unreadable file ends the run after the summary but before the trace is written, so an
        // existing trace file keeps its content.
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
        // The flush pushes out buffered bytes, so a full disk shows up here. A failed open does
        // too, since the stream is then already in a failed state.
        if (!f.flush()) {
            std::cerr << "battle-headless: cannot write " << tracePath << '\n';
            return 1;
        }
        std::cout << "trace:   written to " << tracePath << '\n';
    }
    // A stuck battle still has its trace written and compared, and the code stays 1 even if the
    // comparison matches.
    int rc = out.stuck ? 1 : 0;
    if (out.stuck) std::cerr << "battle-headless: the battle did not end within its time cap\n";
    if (expected) {
        if (const Difference d = FirstDifference(*expected, report); d.line) {
            std::cerr << "battle-headless: the trace differs from " << checkPath << " at line " << d.line << '\n'
                      << "  expected: " << d.expected << '\n'
                      << "  actual:   " << d.actual << '\n';
            rc = 1;
        } else {
            std::cout << "check:   identical to " << checkPath << '\n';
        }
    }
    return rc;
}
