#pragma once
// The state every kind of tween shares and the timeline it runs on: delay, then `loops` plays of
// the duration, in whole microseconds.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace Platform {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    bool Active() const { return !killed && !completed; }
    void End(bool complete);
    // A tween whose target was destroyed is killed silently (no callbacks); true when it was.
    bool EndIfTargetGone();
    // Puts the timeline at `pos` (delay included) and applies the value there; runs the completion
    // callback when the end is reached.
    void Seek(int64_t pos);
    void Advance(int64_t deltaUs);
    void CompleteNow();
    int64_t EndPos() const;
    int64_t LengthUs() const;  // delay plus every loop; infinite loops count once

    Ease ease = Ease::OutQuad;
    int64_t delayUs = 0;
    int64_t durationUs = 0;
    double speed = 0;  // for speed-based tweens
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool unscaled = false;
    TweenId id;
    Ref<Object> target;
    bool hasTarget = false;
    std::function<void()> onUpdate, onComplete;

    bool killed = false;
    bool completed = false;
    bool paused = false;
    bool started = false;
    bool nested = false;  // driven by a sequence, not by the manager
    bool completing = false;  // inside CompleteNow: its callbacks cannot start it again
    int64_t createdFrame = 0;
    int64_t position = 0;
    int64_t lastPos = -1;
    int64_t lastLoop = -1;

protected:
    friend class Tween;
    virtual void Startup() {}
    // Applies the value at `fraction` of one play (eased; may leave 0..1 for the back curves).
    virtual void Apply(double fraction) = 0;
    virtual double Distance() const { return 0; }
    virtual void MakeFrom() {}
    virtual void OnLoopWrap() {}
    virtual void OnRewind() {}
    // Completed or killed: nothing will drive it again.
    virtual void OnEnded() {}
};

// Registers a new tween with the current engine's manager (factories use it).
Tween StartTween(std::shared_ptr<TweenCore> core, double duration);

}  // namespace Platform
