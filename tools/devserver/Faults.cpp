/*
 * Turns fault specs into Fault records and hands them out request by request. Set parses a whole
 * spec before it touches the table, so a spec that throws leaves earlier faults in place. Take
 * looks for the operation's own fault, then for the "*" entry, and removes a counted fault on its
 * last use. The map is shared between threads, and one mutex guards it in Set, Clear and Take.
 */
#include "tools/devserver/Faults.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace Zentro::Glimmark::DevServer {

namespace {

// The whole text must be one decimal number that fits 64 bits. An empty text, "12x", "+5" and an
// overflowing value all throw; spec is passed only for the message.
int64_t Number(std::string_view text, std::string_view spec) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number in fault \"" + std::string(spec) + "\"");
    return n;
}

// Cuts at the first max - 1 separators, and the last part keeps the rest: "error:2:/a:b" with max
// 3 gives "error", "2" and "/a:b", so a path may contain colons. There is at least one part, even
// for empty text. The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep, size_t max) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < max) {
        size_t at = text.find(sep);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace

const char* FaultKindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Delay: return "delay";
        case FaultKind::Http404: return "http404";
        case FaultKind::Http500: return "http500";
        case FaultKind::EmptyBody: return "empty";
        case FaultKind::NotJson: return "notjson";
        case FaultKind::ErrorPath: return "error";
        case FaultKind::State: return "state";
        case FaultKind::NoRecord: return "norecord";
        case FaultKind::Large: return "large";
        case FaultKind::Cut: return "cut";
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return "?";
}

void FaultTable::Set(std::string_view spec) {
    size_t eq = spec.find('=');
    if (eq == std::string_view::npos || eq == 0)
        throw std::invalid_argument("a fault is <operation>=<kind>: \"" + std::string(spec) + "\"");
    std::string op(spec.substr(0, eq));
    std::string_view rest = spec.substr(eq + 1);
    Fault f;
    // The last '@' starts the count, so a path that contains '@' needs a count after it: "/a@b@3"
    // keeps "/a@b", while "/a@b" alone fails because b is not a number.
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) {
        f.remaining = static_cast<int32_t>(Number(rest.substr(at + 1), spec));
        if (f.remaining <= 0)
            throw std::invalid_argument("a fault count must be positive: \"" + std::string(spec) + "\"");
        rest = rest.substr(0, at);
    }
    auto parts = Split(rest, ':', 3);
    std::string_view kind = parts[0];
    // Gives nullopt for an argument that was not written; one written but empty, as in "delay:",
    // is present and fails in Number.
    auto arg = [&](size_t i) { return parts.size() > i ? std::optional(parts[i]) : std::nullopt; };
    auto noArg = [&] {
        if (parts.size() > 1)
            throw std::invalid_argument("fault kind takes no argument: \"" + std::string(spec) + "\"");
    };
    if (kind == "delay") {
        if (!arg(1)) throw std::invalid_argument("delay needs milliseconds: \"" + std::string(spec) + "\"");
        f.kind = FaultKind::Delay;
        f.number = Number(*arg(1), spec);
    } else if (kind == "http404") {
        noArg();
        f.kind = FaultKind::Http404;
    } else if (kind == "http500") {
        noArg();
        f.kind = FaultKind::Http500;
    } else if (kind == "empty") {
        noArg();
        f.kind = FaultKind::EmptyBody;
    } else if (kind == "notjson") {
        noArg();
        f.kind = FaultKind::NotJson;
    } else if (kind == "error") {
        if (!arg(1)) throw std::invalid_argument("error needs a msgType: \"" + std::string(spec) + "\"");
        f.kind = FaultKind::ErrorPath;
        f.number = Number(*arg(1), spec);
        if (arg(2)) f.path = std::string(*arg(2));
    } else if (kind == "state") {
        if (!arg(1)) throw std::invalid_argument("state needs a number: \"" + std::string(spec) + "\"");
        f.kind = FaultKind::State;
        f.number = Number(*arg(1), spec);
        // State 1 is the success state, so it is refused here and norecord covers a success reply
        // that lacks its data.
        if (f.number == 1)
            throw std::invalid_argument("state 1 is no failure; use norecord: \"" + std::string(spec) + "\"");
    } else if (kind == "norecord") {
        noArg();
        f.kind = FaultKind::NoRecord;
    } else if (kind == "large") {
        f.kind = FaultKind::Large;
        f.number = arg(1) ? Number(*arg(1), spec) : int64_t{32} * 1024 * 1024 + 1;
        if (f.number <= 0) throw std::invalid_argument("large needs a positive size: \"" + std::string(spec) + "\"");
    } else if (kind == "cut") {
        noArg();
        f.kind = FaultKind::Cut;
    } else {
        throw std::invalid_argument("unknown fault kind \"" + std::string(kind) +
                                    "\"; the kinds are delay, http404, http500, empty, notjson, error, state, "
                                    "norecord, large, cut");
    }
    std::lock_guard lock(mutex_);
    // Replaces an earlier fault of the same operation, including what was left of its count.
    faults_[op] = std::move(f);
}

void FaultTable::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::Take(const std::string& op) {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(op);
    // The operation's own fault wins over "*". A count on "*" is shared by all operations that
    // fall back to it.
    if (it == faults_.end()) it = faults_.find("*");
    if (it == faults_.end()) return std::nullopt;
    // Copied first, because the entry may be erased on the next line. With @2 the first call
    // leaves 1 and the second reaches 0 and erases; the default of -1 is never counted down.
    Fault f = it->second;
    if (it->second.remaining > 0 && --it->second.remaining == 0) faults_.erase(it);
    return f;
}

}  // namespace Zentro::Glimmark::DevServer
