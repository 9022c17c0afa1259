#include "dataengine/TimeoutTimer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "dataengine/ReplyDispatcher.h"

namespace Zentro::Glimmark::DataEngine {

namespace {

using SteadyClock = std::chrono::steady_clock;

class TimerThread {
public:
    TimerThread() : thread_([this] { Run(); }) {}
    ~TimerThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

    TimeoutTimer::Id Start(int64_t ms, std::function<void()> expired) {
        auto at = SteadyClock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
        std::lock_guard lock(mutex_);
        TimeoutTimer::Id id = ++next_;
        pending_.push_back(Timer{at, id, std::move(expired)});
        // Every request starts a timer and almost every one is cancelled long before it is due, so
        // the thread is woken only for a deadline earlier than the one it sleeps until; a cancel
        // never wakes it, and it looks at what is left when it wakes.
        if (at < wakeAt_) cv_.notify_all();
        return id;
    }

    void Cancel(TimeoutTimer::Id id) {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Timer& t) { return t.id == id; });
        if (it != pending_.end()) Remove(it);
    }

    size_t Pending() {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (pending_.empty()) {
                wakeAt_ = SteadyClock::time_point::max();
                cv_.wait(lock);
                wakeAt_ = SteadyClock::time_point::min();
                continue;
            }
            auto first = std::min_element(pending_.begin(), pending_.end(), [](const Timer& a, const Timer& b) {
                return a.at != b.at ? a.at < b.at : a.id < b.id;
            });
            // A copy: a cancel during the wait removes the entry.
            const SteadyClock::time_point at = first->at;
            if (SteadyClock::now() < at) {
                wakeAt_ = at;
                cv_.wait_until(lock, at);
                wakeAt_ = SteadyClock::time_point::min();
                continue;
            }
            std::function<void()> expired = std::move(first->expired);
            Remove(first);
            lock.unlock();
            ReplyDispatcher::Post(std::move(expired));
            lock.lock();
        }
    }

    struct Timer {
        SteadyClock::time_point at;
        TimeoutTimer::Id id;
        std::function<void()> expired;
    };

    // Order does not matter: the earliest is looked for when the thread wakes.
    void Remove(std::vector<Timer>::iterator it) {
        if (it != pending_.end() - 1) *it = std::move(pending_.back());
        pending_.pop_back();
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
    // What the thread sleeps until; min() while it is awake and will look at the map again.
    SteadyClock::time_point wakeAt_ = SteadyClock::time_point::min();
    TimeoutTimer::Id next_ = 0;
    // The few timers of the requests on the wire, unordered: no node per timer, and a start or a
    // cancel looks through only those.
    std::vector<Timer> pending_;
    std::thread thread_;
};

TimerThread& Thread() {
    static TimerThread t;
    return t;
}

}  // namespace

TimeoutTimer::Id TimeoutTimer::Start(int64_t ms, std::function<void()> expired) {
    return Thread().Start(ms, std::move(expired));
}
void TimeoutTimer::Cancel(Id id) { Thread().Cancel(id); }
size_t TimeoutTimer::Pending() { return Thread().Pending(); }

}  // namespace Zentro::Glimmark::DataEngine
