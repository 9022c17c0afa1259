#pragma once
// A tween: a value changed over time by the frame loop (the tween step, after the routines).
// Tween is a handle; copies share one tween. Made by the functions in Tweens.h, set up by chaining:
//   Tweens::Scale(node, {1, 1, 1}, 0.25).SetEase(Ease::OutBack).OnComplete([] { ... });
// A tween starts counting in the frame after it was made, takes its start value when its delay has
// passed, and is gone once it completed or was killed. Tweens keep running on inactive targets; one
// whose target was destroyed is killed silently. A routine can wait for one: co_await tween.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"

namespace Platform {

enum class LoopType { Restart, Yoyo };

// A string or an object's address.
using TweenId = std::variant<std::monostate, std::string, const void*>;

class TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Neither completed nor killed (a paused tween is active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return core_ != nullptr; }
    friend bool operator==(const Tween&, const Tween&) = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // Any negative count loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given at creation is read as units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Runs on real time, unaffected by the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(std::string id);
    Tween& SetId(const char* id) { return SetId(std::string(id)); }
    Tween& SetId(const void* id);
    Tween& SetTarget(Object& target);
    // The value given at creation becomes the start, the current value the end; jumps there now.
    Tween& From();
    Tween& OnUpdate(std::function<void()> callback);
    // One completion callback: setting it again replaces the earlier one.
    Tween& OnComplete(std::function<void()> callback);

    // With `complete`, jumps to the end and runs the completion callback first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Back to the start value and the beginning of the delay; a gone tween stays gone.
    void Restart();

    // One loop, or every loop and the delay (infinite loops count once).
    double Duration(bool includeLoops = true) const;
    double Elapsed() const;

    TweenCore* Core() const { return core_.get(); }

protected:
    friend class Sequence;
    std::shared_ptr<TweenCore> core_;
};

// Waiting for a tween ends when it completes or is killed.
inline WaitUntil operator co_await(const Tween& t) {
    return WaitUntil{[t] { return !t.IsActive(); }};
}

}  // namespace Platform
