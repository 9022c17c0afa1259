#pragma once
// The one main-thread queue: any thread queues parameterless actions, the main thread drains them
// once per frame (the dispatcher's per-frame hook calls Drain). Actions run outside the lock, so an
// action may queue more; those run in the same drain.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace Platform {

class MainQueue {
public:
    using Action = std::function<void()>;

    // With ignoreOnPause set, an action queued while the application is paused is dropped.
    void Queue(Action action, bool ignoreOnPause = false);
    // Runs every queued action in order; one that throws is logged as a warning and the drain goes on.
    void Drain();
    void Clear();
    size_t Pending() const;

    bool IsPaused() const { return paused_.load(std::memory_order_acquire); }
    void SetPaused(bool paused) { paused_.store(paused, std::memory_order_release); }

private:
    mutable std::mutex mutex_;
    std::deque<Action> actions_;
    std::atomic<bool> paused_{false};
};

}  // namespace Platform
