#pragma once
// The loopback servers' request log: the last entries (as many as the user asks for), each payload
// cut at 64 KiB and marked with its full length, and a count of requests by operation that is never
// cut, so a long run or a test that counts holds neither every payload nor every entry.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Zentro::Glimmark::DevServer {

// One line of the request log.
struct LoggedRequest {
    int64_t seq = 0;
    std::string server;  // "center" or "game"
    std::string method;
    std::string op;
    bool hasDevice = false;
    int32_t userId = 0;
    int64_t did = 0;
    int64_t time = 0;
    int64_t reqTime = 0;
    bool tokenValid = false;
    std::optional<std::string> payload;  // at most kPayloadBytes of it
    size_t payloadLength = 0;            // the whole payload's
    std::string fault;
};

class RequestLog {
public:
    static constexpr size_t kPayloadBytes = 64 * 1024;
    // Operation names counted one by one; requests of further names count under "(other)", so
    // made-up names cannot grow the counts without end.
    static constexpr size_t kCountedNames = 4096;

    explicit RequestLog(size_t maxEntries) : max_(maxEntries) {}

    // The payload as an entry keeps it: at most kPayloadBytes, cut before a UTF-8 sequence, so
    // the log stays valid text.
    static std::string Cut(std::string_view payload);
    // Keeps the entry, dropping the oldest past the limit, and counts its operation.
    void Add(LoggedRequest entry);
    // The kept entries as a JSON array, oldest first.
    std::string EntriesJson() const;
    // Every request so far by operation, as a JSON object.
    std::string CountsJson() const;

private:
    const size_t max_;
    mutable std::mutex mutex_;
    std::deque<LoggedRequest> entries_;
    std::map<std::string, int64_t, std::less<>> counts_;
};

}  // namespace Zentro::Glimmark::DevServer
