/*
 * Turns co_await expressions and step functions into per-frame work. Start wraps either kind in a
 * shared RoutineState, and Launch lists it and runs its first step. An awaiter's await_suspend
 * writes into that state what the routine waits for, and Advance later asks Ready and calls
 * Resume. Every ending goes through Finish, which marks the state done but leaves it in list_
 * until Advance or Clear drops it. That delay keeps indexes and raw state pointers valid while
 * user code starts and stops routines in the middle of a pass.
 */
#include "platform/engine/Routine.h"

#include <algorithm>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Node.h"
#include "platform/engine/RoutineScheduler.h"

namespace Platform {
namespace {

void LogCurrentException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        EngineLog::Exception(e);
    } catch (...) {
        EngineLog::Write(LogType::Exception, "unknown exception in a routine");
    }
}

// Valid only once Start has set promise.state. The awaiters meet this because a body first runs in
// Launch, after that.
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Start releases the handle it is given, so a frame destroyed here was never started.
    if (h_) h_.destroy();
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->done && !state_->stopRequested; }

void RoutineHandle::Stop() {
    if (state_ && state_->scheduler) state_->scheduler->Stop(*state_);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    // A null handle counts as ended, so awaiting it does not suspend.
    return !awaited || awaited->done || awaited->stopRequested;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::Routine;
    s.awaited = awaited;
    s.frame = s.scheduler->Time().frameCount;
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineState& s = StateOf(parent);
    Component* host = s.host.Get();
    // Returning false resumes the parent at once. With the host gone the child is never started,
    // and its frame dies with the awaiter.
    if (!host) return false;
    // Runs the child's first step nested inside the parent's own step. The list may grow here, but
    // `s` stays valid because each state has its own heap allocation.
    started = s.scheduler->Start(*host, std::move(child));
    // A child that ended at once lets us go on, unless it stopped us (it destroyed or hid our host):
    // then we stay suspended and are finished when this step returns.
    if (!started.IsRunning() && !s.stopRequested) return false;
    s.wait = RoutineState::Wait::Routine;
    s.awaited = started.state_;
    s.frame = s.scheduler->Time().frameCount;
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::Frame;
    s.frame = s.scheduler->Time().frameCount;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::Scaled;
    s.frame = s.scheduler->Time().frameCount;
    // The target is absolute: 0.5 s begun at scaled time 200000 is due at 700000.
    s.until = s.scheduler->Time().scaledTimeUs + SecondsToUs(seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::Real;
    s.frame = s.scheduler->Time().frameCount;
    s.until = s.scheduler->Time().realTimeUs + SecondsToUs(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::Until;
    s.frame = s.scheduler->Time().frameCount;
    // await_ready has already called the predicate in this frame and got false, so it can be moved
    // out of the awaiter now.
    s.until_done = std::move(done);
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    // From here the frame belongs to the state, and `routine` no longer destroys it. A moved-from
    // Routine gives a null handle and starts nothing.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->coro = h;
    h.promise().state = s.get();
    return Launch(host, std::move(s));
}

RoutineHandle RoutineScheduler::Start(Component& host, RoutineStep step) {
    if (!step) return {};
    auto s = std::make_shared<RoutineState>();
    s->step = std::move(step);
    return Launch(host, std::move(s));
}

RoutineHandle RoutineScheduler::Launch(Component& host, std::shared_ptr<RoutineState> s) {
    if (host.IsBeingDestroyed() || !host.node_ || !host.node_->ActiveInHierarchy()) {
        EngineLog::Warning("A routine cannot start on '" + (host.node_ ? host.node_->Name() : std::string()) +
                           "': its host is inactive or being destroyed");
        // The frame is still at its initial suspend and has no other owner, so it is destroyed
        // without running any of the body.
        if (s->coro) s->coro.destroy();
        return {};
    }
    s->scheduler = this;
    s->host = Ref<Component>(&host);
    s->frame = time_.frameCount;
    // Paired with the decrement in Finish; StopAll uses the count to end its search early.
    ++host.routines_;
    // Listed before the first step, so that a StopAll made during that step finds it.
    list_.push_back(s);
    Resume(*s);
    return RoutineHandle(std::move(s));
}

void RoutineScheduler::Resume(RoutineState& s) {
    bool more = true;
    s.running = true;
    if (s.coro) {
        s.coro.resume();
        // The promise stores what the body threw, so resume() returns normally and the error has
        // to be looked for.
        if (s.coro.promise().error) {
            LogCurrentException(s.coro.promise().error);
            more = false;
        } else {
            more = !s.coro.done();
        }
    } else {
        try {
            more = s.step();
        } catch (...) {
            LogCurrentException(std::current_exception());
            more = false;
        }
        // A step function sets no wait of its own; this one gives it one call per frame.
        s.wait = RoutineState::Wait::Frame;
        s.frame = time_.frameCount;
    }
    s.running = false;
    // A stop asked for during the step takes effect here, once the coroutine is suspended:
    // destroying one that is executing is undefined behaviour.
    if (!more || s.stopRequested) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.done) return;
    // Set first, so that a Stop or Finish reached again from the destructors below returns at
    // once.
    s.done = true;
    finished_ = true;
    if (Component* host = s.host.Get()) --host->routines_;
    // Destroying the frame runs the destructors of its locals, which may touch the scheduler.
    Routine::Handle coro = std::exchange(s.coro, {});
    // Moved into locals so that their captures are destroyed on return, when the state is already
    // cleared.
    RoutineStep step = std::move(s.step);
    std::function<bool()> until = std::move(s.until_done);
    s.awaited.reset();
    if (coro) coro.destroy();
}

void RoutineScheduler::Stop(RoutineState& s) {
    if (s.done) return;
    if (s.running) {
        s.stopRequested = true;
        return;
    }
    Finish(s);
}

void RoutineScheduler::StopAll(Component& host) {
    // The size is read again each round because a Stop can run destructors that start routines and
    // grow the list.
    for (size_t i = 0; i < list_.size() && host.routines_ > 0; ++i) {
        RoutineState* s = list_[i].get();
        if (!s->done && s->host.Get() == &host) Stop(*s);
    }
}

bool RoutineScheduler::Ready(RoutineState& s) {
    switch (s.wait) {
        case RoutineState::Wait::Frame: return time_.frameCount > s.frame;
        case RoutineState::Wait::Scaled: return time_.frameCount > s.frame && time_.scaledTimeUs >= s.until;
        case RoutineState::Wait::Real: return time_.frameCount > s.frame && time_.realTimeUs >= s.until;
        case RoutineState::Wait::Until:
            if (time_.frameCount <= s.frame) return false;
            try {
                return s.until_done();
            } catch (...) {
                LogCurrentException(std::current_exception());
                Finish(s);
                return false;
            }
        // No frame check here: a waiter listed after the awaited routine goes on in the same
        // frame, one listed before it in the next.
        case RoutineState::Wait::Routine: return !s.awaited || s.awaited->done || s.awaited->stopRequested;
    }
    return false;
}

void RoutineScheduler::Advance() {
    // The length is fixed up front: a routine started during the pass has already run its first
    // step and waits for the next frame.
    for (size_t i = 0, n = list_.size(); i < n; ++i) {
        RoutineState* s = list_[i].get();
        if (s->done) continue;
        Component* host = s->host.Get();
        if (!host || host->IsBeingDestroyed() || !host->GetNode().ActiveInHierarchy()) {
            Stop(*s);
            continue;
        }
        // Ready may call a predicate that stops this very routine, hence the second look at
        // `done`.
        if (Ready(*s) && !s->done) Resume(*s);
    }
    if (finished_) {
        std::erase_if(list_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
        finished_ = false;
    }
}

void RoutineScheduler::Clear() {
    // Also reaches routines that a destructor starts while the list is being cleared.
    for (size_t i = 0; i < list_.size(); ++i) {
        RoutineState* s = list_[i].get();
        s->running = false;
        Finish(*s);
    }
    list_.clear();
    finished_ = false;
}

size_t RoutineScheduler::Count() const {
    // Finished entries can still be listed until the next Advance, so the list's size would count
    // too many.
    return static_cast<size_t>(std::count_if(list_.begin(), list_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace Platform
