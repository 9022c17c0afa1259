#pragma once
// What one client may take of the loopback servers' HTTP front (BoundedHttpServer).
#include <chrono>
#include <cstddef>

namespace Zentro::Glimmark::DevServer {

struct HttpLimits {
    size_t maxBodyBytes = size_t{8} * 1024 * 1024;  // decoded, whatever the transfer form
    size_t maxHeadBytes = size_t{64} * 1024;        // request line and headers
    std::chrono::milliseconds headTimeout{10000};   // from the head's first byte to its end
    size_t maxConnections = 512;                    // served at once; past it a connection is closed unread
};

}  // namespace Zentro::Glimmark::DevServer
