#pragma once
// A sequence: tweens and callbacks on one timeline, controlled as one tween. A tween put into a
// sequence is driven by it from then on (its own delay and loops included).
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace Platform {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // At the current end.
    Sequence& Append(const Tween& t);
    // At the start of the last tween appended or joined.
    Sequence& Join(const Tween& t);
    Sequence& Insert(double atSeconds, const Tween& t);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double atSeconds, std::function<void()> callback);
};

}  // namespace Platform
