// The windowed client as a program: reads its options, then runs the client (WindowedClient.h).
// Exit code 0 when the window was closed (or the smoke run passed), 1 without a window or when a
// step failed, 2 for a bad argument or a data folder that another client holds.
#include <charconv>
#include <iostream>
#include <string>

#include "apps/battle-headless/ProgramLog.h"
#include "apps/client/WindowedClient.h"
#include "platform/net/HttpClient.h"

namespace {

using Zentro::Glimmark::Apps::WindowedClientOptions;

constexpr const char* Usage =
    "usage: client [--data DIR] [--center URL] [--scale F] [--channel NAME] [--smoke DIR] [--test-battle] [--verbose]\n"
    "              [--help]\n";

void PrintHelp() {
    // The data folder and the channel are printed from a default-built options object and so
    // follow WindowedClientOptions; the default scale of 0 is written out in the text and must be
    // changed by hand.
    const WindowedClientOptions defaults;
    std::cout << Usage
              << "\n"
                 "Opens the game in a window: the launch screen logs in (a guest on the first start), Start\n"
                 "enters the chosen server and opens the main screen. Close the window to end.\n"
                 "\n"
                 "options:\n"
                 "  --data DIR      the writable data folder; the local store lives in DIR/dic (default: "
              << defaults.dataDir
              << ")\n"
                 "  --center URL    the account centre's address, http://host:port/api/ (default: start the\n"
                 "                  loopback servers on free 127.0.0.1 ports and stop them at the end)\n"
                 "  --scale F       the window's size over 640 x 1136, from 0.1 to 4; 0 fits the desktop's\n"
                 "                  height (default: 0)\n"
                 "  --channel NAME  the distribution channel (default: "
              << defaults.channel
              << ")\n"
                 "  --smoke DIR     play the start unattended: DIR/launch.png once logged in, press Start,\n"
                 "                  DIR/main.png on the main screen; exit 1 when a step passes 30 s\n"
                 "  --test-battle   no server and no login: the start-up opens the built-in test battle\n"
                 "                  (with --smoke: DIR/battle.png once its stage has begun)\n"
                 "  --share-ok      report every share as done (the share stand-in answers \"200\")\n"
                 "  --verbose       also print the debug and info lines on standard error\n"
                 "  --help, -h      print this help\n"
                 "\n"
                 "environment:\n"
                 "  GLIM_READONLY_DIR  the shipped files (default: readonly beside the program's bin)\n"
                 "  GLIM_STORE_DES3_KEY, GLIM_STORE_DES_KEY, GLIM_STORE_DES3_IV  the local store's keys\n";
}

// Gives main its exit code and repeats the synopsis on standard error, leaving standard output to
// the help and the run's own report.
int BadArgument(const std::string& why) {
    std::cerr << "client: " << why << '\n' << Usage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    WindowedClientOptions options;
    bool verbose = false;
    // Starts at 1 to skip the program's own name. Options take effect in order, and a repeated one
    // keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        }
        // The switches without a value are handled before the check below, which would refuse them
        // as unknown.
        if (a == "--verbose") {
            verbose = true;
            continue;
        }
        if (a == "--share-ok") {
            options.shareOk = true;
            continue;
        }
        if (a == "--test-battle") {
            options.testBattle = true;
            continue;
        }
        const bool takesValue = a == "--data" || a == "--center" || a == "--scale" || a == "--channel" || a == "--smoke";
        // The bounds test comes before argv[i + 1] is read. An empty value is refused, which
        // matters for --center and --smoke: in the options an empty string there means hosting the
        // servers and playing normally.
        if (!takesValue || i + 1 >= argc || argv[i + 1][0] == '\0')
            return BadArgument("unknown or incomplete argument " + a);
        // Taken as it stands, even with leading dashes: `--data --verbose` names a folder and
        // leaves `verbose` off.
        const std::string v = argv[++i];
        if (a == "--data") {
            options.dataDir = v;
        } else if (a == "--center") {
            if (!Platform::HttpClient::IsUsableAddress(v))
                return BadArgument("--center takes an http or https address, not " + v);
            options.centerUrl = v;
        } else if (a == "--scale") {
            float f = -1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
            // The range is written as what is allowed, so a parsed "nan" fails the comparisons and
            // is refused. 0 passes as the fit-to-desktop case and 0.1 passes because the bound is
            // the same float, while 0.05 is out of range and "1.5x" leaves `end` short of the
            // text's end.
            if (ec != std::errc() || end != v.data() + v.size() || !(f == 0 || (f >= 0.1f && f <= 4)))
                return BadArgument("--scale takes 0 or a number from 0.1 to 4, not " + v);
            options.scale = f;
        } else if (a == "--channel") {
            // Not checked here: Run looks the name up and returns 2 for an unknown one before it
            // opens a window.
            options.channel = v;
        } else {
            // --smoke is the one name left at this point; another option with a value needs a
            // branch above.
            options.smokeDir = v;
        }
    }
    // Declared before the client, so it is destroyed after it.
    const Zentro::Glimmark::Apps::ProgramLog log(verbose);
    Zentro::Glimmark::Apps::WindowedClient client(options, std::cout, std::cerr);
    return client.Run();
}
