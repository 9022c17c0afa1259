// The headless client: logs in as a guest and loads everything, then prints a summary.
//
//   client-headless [--data DIR] [--center URL]
//
// Without --center it starts the loopback servers on free 127.0.0.1 ports and stops them at exit.
// The local store's keys are deployment settings, read from GLIM_STORE_DES3_KEY, GLIM_STORE_DES_KEY
// and GLIM_STORE_DES3_IV (unset: the older index kind cannot be read).
// Exit code 0 on success, 1 when a step failed or timed out, 2 for a bad argument.
#include <cstdio>
#include <iostream>
#include <string>

#include "apps/client-headless/HeadlessClient.h"

int main(int argc, char** argv) {
    Zentro::Glimmark::Apps::HeadlessClientOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An empty value is refused: an empty --center would start the loopback servers instead.
        if ((a == "--data" || a == "--center") && i + 1 < argc && argv[i + 1][0] != '\0') {
            (a == "--data" ? options.dataDir : options.centerUrl) = argv[++i];
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: client-headless [--data DIR] [--center URL]\n";
            return 0;
        } else {
            std::cerr << "client-headless: unknown or incomplete argument " << a
                      << "\nusage: client-headless [--data DIR] [--center URL]\n";
            return 2;
        }
    }
    Zentro::Glimmark::Apps::HeadlessClient client(options, std::cout, std::cerr);
    return client.Run();
}
