#pragma once
// A request that is sent again (after the client's time-out) must not be applied twice: an attempt
// is known by its user, operation and the time of its first sending. The first request of an
// attempt to reach the operation is applied; any other waits until that one is answered and gets
// the same reply. The last kPerUser attempts of each user are kept.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

namespace Zentro::Glimmark::DevServer {

class ReplyOnce {
public:
    static constexpr size_t kPerUser = 256;
    using Reply = std::optional<std::string>;

    // `apply` for the first request of (user, op, firstSent); that reply for every other.
    Reply Answer(int32_t user, const std::string& op, int64_t firstSent, const std::function<Reply()>& apply);
    void Clear();

private:
    struct Slot {
        bool done = false;
        Reply reply;
    };
    using Key = std::tuple<int32_t, std::string, int64_t>;

    std::mutex mutex_;
    std::condition_variable answered_;
    std::map<Key, std::shared_ptr<Slot>> slots_;
    std::map<int32_t, std::deque<Key>> order_;  // by user, oldest first
};

}  // namespace Zentro::Glimmark::DevServer
