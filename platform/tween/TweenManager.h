#pragma once
// The tweens of one engine, advanced in the frame's tween step. Installed into the current engine
// on first use.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

class TweenManager final : public FrameSystem {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}

    // Null when no engine exists or it is shutting down.
    static TweenManager* Current();

    void Add(const std::shared_ptr<TweenCore>& core);
    void Advance(const FrameTime& time) override;

    int Kill(const TweenId& id, bool complete);
    int KillTarget(const Object& target, bool complete);
    int KillAll(bool complete);
    size_t ActiveCount() const;

    // The shapes' randomness, seeded so that screenshots repeat.
    uint32_t NextRandom() { return random_(); }
    void SetSeed(uint32_t seed) { random_.seed(seed); }

private:
    template <class Match>
    int KillWhere(Match match, bool complete);

    Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::mt19937 random_{20240517u};
};

}  // namespace Platform
