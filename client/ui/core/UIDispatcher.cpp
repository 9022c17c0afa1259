/*
 * Keeps one root as current_ and lends its engine's queue to other threads through queue_, which
 * OnCreate sets and OnDestroyed clears under queueMutex_.
 */
#include "client/ui/core/UIDispatcher.h"

#include "platform/engine/Engine.h"

using Platform::Engine;

UIDispatcher* UIDispatcher::Current() { return current_; }

void UIDispatcher::Queue(std::function<void()> action, bool ignoreOnPause) {
    // Held while posting too, so the queue cannot be withdrawn halfway through.
    std::lock_guard lock(queueMutex_);
    if (queue_) queue_->Queue(std::move(action), ignoreOnPause);
}

void UIDispatcher::OnCreate() {
    Engine& engine = GetEngine();
    if (current_ && current_ != this) {
        engine.Destroy(GetNode());
        return;
    }
    current_ = this;
    if (!GetNode().Parent()) engine.KeepAcrossLoads(GetNode());
    isPause_ = engine.IsPaused();
    std::lock_guard lock(queueMutex_);
    queue_ = &engine.MainThread();
}

void UIDispatcher::OnFrame() {
    OnUpdate();
    GetEngine().MainThread().Drain();
}

void UIDispatcher::OnAppPause(bool paused) {
    isPause_ = paused;
    OnApplicationPauseCore(paused);
}

void UIDispatcher::OnDestroyed() {
    if (current_ != this) return;
    {
        std::lock_guard lock(queueMutex_);
        queue_ = nullptr;
    }
    // Runs before current_ is cleared, so Current still answers inside the hook.
    OnRootGone();
    current_ = nullptr;
}
