#pragma once
// The two clocks the frame loop reads. Tests and headless runs inject a manual one, so nothing in
// the engine reads the real time behind their back.
#include <atomic>
#include <cstdint>

namespace Platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the epoch, local wall clock.
    virtual int64_t WallMs() const = 0;
    // Microseconds on a clock that never goes back; only differences mean anything.
    virtual int64_t MonotonicUs() const = 0;
};

class SystemClock final : public Clock {
public:
    int64_t WallMs() const override;
    int64_t MonotonicUs() const override;
};

// Moves only when told; readable from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t wallMs = 1700000000000, int64_t monotonicUs = 0) : wall_(wallMs), mono_(monotonicUs) {}

    int64_t WallMs() const override { return wall_.load(std::memory_order_relaxed); }
    int64_t MonotonicUs() const override { return mono_.load(std::memory_order_relaxed); }

    void AdvanceWallMs(int64_t ms) { wall_.fetch_add(ms, std::memory_order_relaxed); }
    void SetWallMs(int64_t ms) { wall_.store(ms, std::memory_order_relaxed); }
    void AdvanceMonotonicUs(int64_t us) { mono_.fetch_add(us, std::memory_order_relaxed); }

private:
    std::atomic<int64_t> wall_;
    std::atomic<int64_t> mono_;
};

}  // namespace Platform
