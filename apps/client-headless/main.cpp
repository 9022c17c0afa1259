// The headless client as a program: reads its options, then runs the client (HeadlessClient.h).
// Exit code 0 on success, 1 when a step failed or timed out, 2 for a bad argument or a data folder
// that another client holds.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "apps/battle-headless/ProgramLog.h"
#include "apps/client-headless/HeadlessClient.h"
#include "platform/net/HttpClient.h"

namespace {

using Zentro::Glimmark::Apps::HeadlessClientOptions;

constexpr const char* Usage =
    "usage: client-headless [--data DIR] [--center URL] [--retries N] [--seed N] [--level-mode bot|auto]\n"
    "                       [--verbose] [--help]\n";

// A bound a person would type; more would only make a standing fault take longer to report.
constexpr int32_t MaxRetries = 100;

// Printed on standard output, since the help was asked for; BadArgument sends the synopsis to
// standard error instead.
void PrintHelp() {
    // A default-built options object supplies the printed defaults, so changing one in
    // HeadlessClientOptions changes the help with it. The level mode is the exception: its default
    // is spelled out in the text and has to be edited by hand.
    const HeadlessClientOptions defaults;
    std::cout << Usage
              << "\n"
                 "Plays the game without a screen: logs in as a guest on the recommended server, syncs the design\n"
                 "data into the local store, loads the account and the town tasks, plays a level battle and an\n"
                 "arena battle, posts their results and prints what changed. Standard output is the report;\n"
                 "warnings, errors, retries and slow requests go to standard error.\n"
                 "\n"
                 "options:\n"
                 "  --data DIR         the writable data folder; the local store lives in DIR/dic\n"
                 "                     (default: "
              << defaults.dataDir
              << ")\n"
                 "  --center URL       the account centre's address, http://host:port/api/ (default: start the\n"
                 "                     loopback servers on free 127.0.0.1 ports and stop them at the end)\n"
                 "  --retries N        how often a failure that the retry box would send again is retried, with\n"
                 "                     a growing pause; 0 retries nothing (default: "
              << defaults.retries << ", at most " << MaxRetries
              << ")\n"
                 "  --seed N           the seed of both battles: the same seed and account play the same\n"
                 "                     battles (default: "
              << defaults.battleSeed
              << ")\n"
                 "  --level-mode MODE  how the level battle is played: bot (swaps gems as a player would) or\n"
                 "                     auto (the auto battle) (default: bot)\n"
                 "  --verbose          also print the debug and info lines on standard error\n"
                 "  --help, -h         print this help\n"
                 "\n"
                 "exit codes:\n"
                 "  0  done\n"
                 "  1  a step failed or did not finish in time\n"
                 "  2  bad arguments, or the data folder is in use by another client\n"
                 "\n"
                 "environment:\n"
                 "  GLIM_STORE_DES3_KEY, GLIM_STORE_DES_KEY, GLIM_STORE_DES3_IV\n"
                 "                     the local store's keys (deployment settings); unset, the store's older\n"
                 "                     index kind cannot be read\n";
}

// Returns the exit code, so main can leave the option loop with `return BadArgument(...)` before a
// log or a client exists.
int BadArgument(const std::string& why) {
    std::cerr << "client-headless: " << why << '\n' << Usage;
    return 2;
}

// Accepts the text only when the whole of it is one number that fits T. std::from_chars skips no
// spaces, takes no plus sign and ignores the locale, so " 5" and "+5" are refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // For "12x" the parse itself succeeds with 12 and `end` stops at the x; comparing `end` with
    // the end of the text is what refuses it. A value too large for T is refused through `ec`.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    HeadlessClientOptions options;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Arguments are handled from left to right, so `--help --retries x` prints the help and
        // returns 0, while `--retries x --help` stops at the x with 2.
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        }
        if (a == "--verbose") {
            verbose = true;
            continue;
        }
        const bool takesValue =
            a == "--data" || a == "--center" || a == "--retries" || a == "--seed" || a == "--level-mode";
        // An empty value is refused: an empty --center would start the loopback servers instead.
        if (!takesValue || i + 1 >= argc || argv[i + 1][0] == '\0')
            return BadArgument("unknown or incomplete argument " + a);
        // Steps over the value, so the loop does not read it as an option. An option given twice
        // keeps its last value.
        const std::string v = argv[++i];
        if (a == "--data") {
            options.dataDir = v;
        } else if (a == "--center") {
            if (!Platform::HttpClient::IsUsableAddress(v))
                return BadArgument("--center takes an http or https address, not " + v);
            options.centerUrl = v;
        } else if (a == "--retries") {
            int32_t n = -1;
            // The parse is tested first, because n is not set from the text when it fails. "100"
            // passes; "101" and "-1" parse but fall outside the range.
            if (!ParseNumber(v, n) || n < 0 || n > MaxRetries)
                return BadArgument("--retries takes a number from 0 to " + std::to_string(MaxRetries) + ", not " + v);
            options.retries = n;
        } else if (a == "--seed") {
            if (!ParseNumber(v, options.battleSeed)) return BadArgument("--seed takes a whole number, not " + v);
        } else if (v == "bot" || v == "auto") {
            // takesValue let five names through and four are handled above, so this branch can
            // only be --level-mode. A new option with a value needs its own branch before this
            // one.
            options.botLevelBattle = v == "bot";
        } else {
            return BadArgument("--level-mode takes bot or auto, not " + v);
        }
    }
    // Built once `verbose` is settled and before the client, so it is destroyed after the client
    // and covers the client's whole life.
    const Zentro::Glimmark::Apps::ProgramLog log(verbose);
    Zentro::Glimmark::Apps::HeadlessClient client(options, std::cout, std::cerr);
    return client.Run();
}
