#pragma once
// The main-thread action queue of the UI root. Any thread posts with Queue; once per frame the
// root runs its own step (OnUpdate) and then drains the engine's queue. The first root of a
// process stays; a second one (a root scene loaded again) removes itself.
#include <functional>
#include <mutex>

#include "platform/engine/Component.h"
#include "platform/engine/MainQueue.h"

class UIDispatcher : public Platform::Component {
    GLIM_COMPONENT(UIDispatcher)

public:
    static UIDispatcher* Current();
    // From any thread; dropped when no root is current (nobody would run it) or, with
    // ignoreOnPause, while the application is paused.
    static void Queue(std::function<void()> action, bool ignoreOnPause = false);

    bool isPause() const { return isPause_; }

protected:
    virtual void OnApplicationPauseCore(bool /*pause*/) {}
    virtual void OnUpdate() {}
    // Runs when this root stops being current (its node goes or the engine ends).
    virtual void OnRootGone() {}

    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;
    bool IsCurrentRoot() const { return current_ == this; }

private:
    bool isPause_ = false;

    static inline UIDispatcher* current_ = nullptr;
    // The queue Queue posts to, guarded for other threads; set while a root is current.
    static inline std::mutex queueMutex_;
    static inline Platform::MainQueue* queue_ = nullptr;
};
