#pragma once
// Faults the loopback servers inject per operation, set by a flag or the control endpoint.
//
// A fault is written "<operation>=<kind>[:<argument>[:<path>]][@<count>]"; the operation "*" is
// every operation, "picture" the picture downloads. Kinds:
//   delay:MS         answer normally, MS milliseconds late
//   http404, http500 that HTTP status
//   empty            HTTP 200 with an empty body
//   notjson          HTTP 200 with a body that is not JSON
//   error:T[:PATH]   state 10006 with an error path of msgType T (0, 1 or 2) and errPath PATH
//   state:N          state N without an error path (400: log in again)
//   norecord         state 1 without the record or list the operation answers with
//   large[:BYTES]    a reply of BYTES bytes (default 32 MiB + 1), sent without a length
//   cut              a reply that announces its length and stops halfway
// `@count` limits the fault to the next count requests of that operation; without it the fault
// stays until cleared.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Zentro::Glimmark::DevServer {

enum class FaultKind { Delay, Http404, Http500, EmptyBody, NotJson, ErrorPath, State, NoRecord, Large, Cut };

// The kind as a fault spec writes it ("delay", "http404" ...).
const char* FaultKindName(FaultKind kind);

struct Fault {
    FaultKind kind = FaultKind::Delay;
    int64_t number = 0;  // delay, msgType, state or size
    std::string path;    // the errPath of an error-path fault
    int32_t remaining = -1;
};

class FaultTable {
public:
    // Throws std::invalid_argument naming what is wrong with `spec`.
    void Set(std::string_view spec);
    void Clear();
    // The fault for one request of `op`, counting it down.
    std::optional<Fault> Take(const std::string& op);

private:
    std::mutex mutex_;
    std::map<std::string, Fault, std::less<>> faults_;
};

}  // namespace Zentro::Glimmark::DevServer
