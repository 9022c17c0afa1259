/*
 * Runs a tween's timeline and the handle that controls it. Advance adds frame time to position and
 * hands it to Seek, which finds the loop and fraction, applies the eased value, runs the update
 * callback and, at the end, ends the tween before its completion callback. CompleteNow takes the
 * same path from a jump to the end. The setters on an empty handle do nothing.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FrameTime.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

// ---------------------------------------------------------------- timeline

int64_t TweenCore::LengthUs() const { return delayUs + durationUs * std::max(loops, 1); }

// With a 0.5 s delay and three loops of 1 s this is 3500000; with endless loops, 1500000.
int64_t TweenCore::EndPos() const { return LengthUs(); }

void TweenCore::Seek(int64_t pos) {
    if (pos < delayUs) {
        // Coming back from the play into the delay shows the start value once.
        if (started && lastPos >= delayUs) Apply(EaseValue(ease, 0));
        lastPos = pos;
        return;
    }
    if (!started) {
        started = true;
        Startup();
        // Comes after Startup, so the distance can be measured from the start value taken there. A
        // distance of 10 at speed 5 lasts 2 s; a speed of 0 ends at once.
        if (speedBased) durationUs = speed > 0 ? SecondsToUs(Distance() / speed) : 0;
    }
    const int64_t local = pos - delayUs;
    int64_t loop = 0;
    double t = 1;
    bool finished = false;
    // Keeps the divisions below away from zero, and ends even an endless tween that has no length.
    if (durationUs <= 0) {
        loop = std::max(loops, 1) - 1;
        finished = true;
    } else if ((loops >= 0 || nested || completing) && local >= durationUs * std::max(loops, 1)) {
        // Infinite loops count once where the tween is ended (a sequence's window, or completing).
        loop = std::max(loops, 1) - 1;
        // t stays 1 and loop is the last index, not the count, which the yoyo direction depends
        // on.
        finished = true;
    } else {
        // With a 1 s duration, 2.25 s gives loop 2 and t = 0.25.
        loop = local / durationUs;
        t = static_cast<double>(local % durationUs) / static_cast<double>(durationUs);
    }
    if (lastLoop >= 0 && loop > lastLoop && loopType == LoopType::Restart) OnLoopWrap();
    lastLoop = loop;
    // Odd yoyo loops run backwards, so a yoyo of two loops finishes in loop 1 at fraction 0, back
    // on its start value.
    const bool forward = loopType == LoopType::Restart || loop % 2 == 0;
    Apply(EaseValue(ease, forward ? t : 1 - t));
    if (onUpdate) onUpdate();
    // The update callback may have killed or completed it: that ended it already.
    if (!Active()) return;
    // True once per arrival at the end. An endless tween being completed may have passed EndPos
    // long ago, hence the second case.
    const bool reachedEnd = finished && (lastPos < EndPos() || (completing && loops < 0));
    lastPos = pos;
    // A nested tween stays active, since its sequence may seek it again, but its completion
    // callback still runs. The others are ended first, so the callback already sees them as
    // complete.
    if (reachedEnd && !nested) End(true);
    if (reachedEnd && onComplete) {
        // Kept alive through the call: the callback may replace itself.
        std::function<void()> done = onComplete;
        done();
    }
}

void TweenCore::End(bool complete) {
    if (!Active()) return;
    (complete ? completed : killed) = true;
    OnEnded();
}

bool TweenCore::EndIfTargetGone() {
    // A lost target and one that was never set must be told apart, so hasTarget is kept beside the
    // reference.
    if (!hasTarget || target.Alive()) return false;
    End(false);
    return true;
}

void TweenCore::Advance(int64_t deltaUs) {
    if (!Active() || paused || EndIfTargetGone()) return;
    position += deltaUs;
    Seek(position);
}

void TweenCore::CompleteNow() {
    if (!Active() || completing || EndIfTargetGone()) return;
    // Makes Seek treat endless loops as finished, and makes Kill from a callback return early.
    completing = true;
    position = std::max(position, EndPos());
    Seek(position);
    completing = false;
    // Seek does not end a nested tween, so that happens here; on one already ended this has no
    // effect.
    End(true);
}

// ---------------------------------------------------------------- handle

bool Tween::IsActive() const { return core_ && core_->Active(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->completed; }

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (core_) core_->delayUs = std::max<int64_t>(0, SecondsToUs(seconds));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // Acts on a change only, as the number given at creation is moved between durationUs and
    // speed: 5 is stored as 5000000 us and read back as speed 5.
    if (core_ && core_->speedBased != speedBased) {
        core_->speedBased = speedBased;
        if (speedBased) {
            core_->speed = static_cast<double>(core_->durationUs) * 1e-6;
        } else {
            core_->durationUs = SecondsToUs(core_->speed);
        }
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetId(const void* id) {
    if (core_) core_->id = id;
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    if (core_) {
        core_->target = Ref<Object>(&target);
        core_->hasTarget = true;
    }
    return *this;
}

Tween& Tween::From() {
    if (core_ && !core_->started) core_->MakeFrom();
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // A kill from a callback of the completion under way leaves that completion to finish.
    if (!IsActive() || core_->completing) return;
    // The core may be the last thing holding the callbacks that run below.
    std::shared_ptr<TweenCore> keep = core_;
    if (complete) keep->CompleteNow();
    // Does nothing after a completion; otherwise it marks the tween killed and runs no completion
    // callback.
    keep->End(false);
}

void Tween::Pause() {
    if (IsActive()) core_->paused = true;
}

void Tween::Play() {
    if (IsActive()) core_->paused = false;
}

void Tween::Restart() {
    if (!IsActive()) return;
    core_->paused = false;
    core_->position = 0;
    core_->lastLoop = -1;
    // A tween still in its first delay has no start value to go back to.
    if (core_->started) {
        core_->OnRewind();
        core_->Apply(EaseValue(core_->ease, 0));
    }
    // Lets Seek see the end as new, so the completion callback can run after the restart.
    core_->lastPos = -1;
}

double Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<double>(includeLoops ? core_->LengthUs() : core_->durationUs) * 1e-6;
}

// Counts the delay and the loops already played.
double Tween::Elapsed() const { return core_ ? static_cast<double>(core_->position) * 1e-6 : 0; }

}  // namespace Platform
