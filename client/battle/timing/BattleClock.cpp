#include "client/battle/timing/BattleClock.h"

#include "platform/engine/Engine.h"

float BattleClock::Elapsed() const { return static_cast<float>(static_cast<double>(elapsedUs_) * 1e-6); }

void BattleClock::SetupBeginOffset(float begin) { elapsedUs_ += Platform::SecondsToUs(begin); }

int64_t BattleClock::NowUs() const { return GetEngine().GetClock().MonotonicUs(); }

void BattleClock::Pause() {
    if (pauseFlag_ <= 0) pauseTimeUs_ = NowUs();
    ++pauseFlag_;
}

void BattleClock::Resume() {
    if (pauseFlag_ <= 0) return;
    if (--pauseFlag_ > 0) return;
    elapsedUs_ += NowUs() - pauseTimeUs_;
}

void BattleClock::OnFrame() {
    // A pause is counted by its real length when it ends; its frames must not count it again.
    if (pauseFlag_ > 0) return;
    elapsedUs_ += GetEngine().Time().scaledDeltaUs;
}

void BattleClock::OnAppPause(bool paused) {
    // One pause per stay in the background, however often the platform reports it.
    if (paused == appPaused_) return;
    appPaused_ = paused;
    if (paused) {
        Pause();
    } else {
        Resume();
    }
}

int32_t BattleClock::FrameMilliseconds(const Platform::FrameTime& time) {
    return static_cast<int32_t>(time.scaledDeltaUs / 1000);
}
