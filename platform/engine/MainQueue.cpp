/*
 * Holds actions from other threads in a locked FIFO until Drain runs them on its caller's thread.
 * The lock covers the deque alone, while the pause flag is atomic and read without it. Actions
 * run, and cleared ones are destroyed, with the lock released, so they may call back into the
 * queue.
 */
#include "platform/engine/MainQueue.h"

#include <exception>
#include <string>

#include "platform/engine/EngineLog.h"

namespace Platform {

void MainQueue::Queue(Action action, bool ignoreOnPause) {
    if (!action) return;
    // Pause is tested here and not in Drain: an action accepted before the pause still runs during
    // it.
    if (ignoreOnPause && IsPaused()) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainQueue::Drain() {
    for (;;) {
        Action action;
        {
            std::lock_guard lock(mutex_);
            // Emptiness is checked again after each action, so an action that keeps requeuing
            // itself keeps this drain from returning.
            if (actions_.empty()) return;
            action = std::move(actions_.front());
            actions_.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            // No stack trace can be taken in standard C++; the slot stays empty.
            EngineLog::Warning(std::string("UIDispatcher catch an exception: ") + e.what() + "\r\n");
        } catch (...) {
            EngineLog::Warning("UIDispatcher catch an exception: unknown exception\r\n");
        }
    }
}

void MainQueue::Clear() {
    // Declared outside the locked block so that the captures are destroyed after the unlock; a
    // destructor that queues an action would otherwise block on the mutex.
    std::deque<Action> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(actions_);
    }
}

size_t MainQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace Platform
