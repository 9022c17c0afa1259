// The headless client: logs in as a guest and loads everything, then prints a summary.
//
//   client-headless [--data DIR] [--center URL] [--retries N]
//
// Without --center it starts the loopback servers on free 127.0.0.1 ports and stops them at exit.
// --retries (default 2, 0 for none) is how often a failure that the retry box would send again
// is retried, with a growing pause. The local store's keys are deployment settings, read from
// GLIM_STORE_DES3_KEY, GLIM_STORE_DES_KEY and GLIM_STORE_DES3_IV (unset: the older index kind
// cannot be read).
// Exit code 0 on success, 1 when a step failed or timed out, 2 for a bad argument or a data folder
// that another client holds.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "apps/client-headless/HeadlessClient.h"

namespace {

constexpr const char* Usage = "usage: client-headless [--data DIR] [--center URL] [--retries N]\n";

// A bound a person would type; more would only make a standing fault take longer to report.
constexpr int32_t MaxRetries = 100;

}  // namespace

int main(int argc, char** argv) {
    Zentro::Glimmark::Apps::HeadlessClientOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc && argv[i + 1][0] != '\0';
        // An empty value is refused: an empty --center would start the loopback servers instead.
        if ((a == "--data" || a == "--center") && hasValue) {
            (a == "--data" ? options.dataDir : options.centerUrl) = argv[++i];
        } else if (a == "--retries" && hasValue) {
            const std::string v = argv[++i];
            int32_t n = -1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n < 0 || n > MaxRetries) {
                std::cerr << "client-headless: --retries takes a number from 0 to " << MaxRetries << ", not " << v
                          << '\n'
                          << Usage;
                return 2;
            }
            options.retries = n;
        } else if (a == "--help" || a == "-h") {
            std::cout << Usage;
            return 0;
        } else {
            std::cerr << "client-headless: unknown or incomplete argument " << a << '\n' << Usage;
            return 2;
        }
    }
    Zentro::Glimmark::Apps::HeadlessClient client(options, std::cout, std::cerr);
    return client.Run();
}
