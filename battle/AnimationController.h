#pragma once
// The completion handle of one animation the view plays. The core goes on only from Completed.
#include <optional>

#include "model/core/Event.h"

namespace Zentro::Glimmark {

class AnimationController {
public:
    using CompletedEvent = Model::Event<const AnimationController&>;

    AnimationController() { completed_.emplace(); }
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;
    virtual ~AnimationController() = default;

    CompletedEvent& Completed() { return *completed_; }
    bool IsCompleted() const { return isCompleted_; }
    void IsCompleted(bool v) { isCompleted_ = v; }

    // Called by the view when the animation has ended: marks it completed, raises Completed and then
    // drops every handler, so each runs at most once. Only the first call raises: a handler
    // subscribed after it is never called. The view keeps the controller until this returns.
    void RaiseCompleted() {
        isCompleted_ = true;
        // Its own flag: IsCompleted is writable, and a view that sets it first must still complete.
        if (raised_) return;
        raised_ = true;
        completed_->Raise(*this);
        completed_.emplace();
    }

private:
    // Replaced whole after raising: the event type has no "remove all".
    std::optional<CompletedEvent> completed_;
    bool isCompleted_ = false;
    bool raised_ = false;
};

}  // namespace Zentro::Glimmark
