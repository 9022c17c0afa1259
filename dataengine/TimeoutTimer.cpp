#include "dataengine/TimeoutTimer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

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
        std::lock_guard lock(mutex_);
        TimeoutTimer::Id id = ++next_;
        auto at = SteadyClock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
        byDeadline_.emplace(std::make_pair(at, id), std::move(expired));
        deadlines_.emplace(id, at);
        // Every request starts a timer and almost every one is cancelled long before it is due, so
        // the thread is woken only for a deadline earlier than the one it sleeps until; a cancel
        // never wakes it, and it looks at what is left when it wakes.
        if (at < wakeAt_) cv_.notify_all();
        return id;
    }

    void Cancel(TimeoutTimer::Id id) {
        std::lock_guard lock(mutex_);
        auto it = deadlines_.find(id);
        if (it == deadlines_.end()) return;
        byDeadline_.erase(std::make_pair(it->second, id));
        deadlines_.erase(it);
    }

    size_t Pending() {
        std::lock_guard lock(mutex_);
        return deadlines_.size();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (byDeadline_.empty()) {
                wakeAt_ = SteadyClock::time_point::max();
                cv_.wait(lock);
                wakeAt_ = SteadyClock::time_point::min();
                continue;
            }
            auto first = byDeadline_.begin();
            // A copy: a cancel during the wait frees the entry.
            const SteadyClock::time_point at = first->first.first;
            if (SteadyClock::now() < at) {
                wakeAt_ = at;
                cv_.wait_until(lock, at);
                wakeAt_ = SteadyClock::time_point::min();
                continue;
            }
            std::function<void()> expired = std::move(first->second);
            deadlines_.erase(first->first.second);
            byDeadline_.erase(first);
            lock.unlock();
            ReplyDispatcher::Post(std::move(expired));
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
    // What the thread sleeps until; min() while it is awake and will look at the map again.
    SteadyClock::time_point wakeAt_ = SteadyClock::time_point::min();
    TimeoutTimer::Id next_ = 0;
    std::map<std::pair<SteadyClock::time_point, TimeoutTimer::Id>, std::function<void()>> byDeadline_;
    std::map<TimeoutTimer::Id, SteadyClock::time_point> deadlines_;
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
