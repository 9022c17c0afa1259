#include "client/ui/animation/FrameAnimation.h"

#include "platform/engine/Node.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "client/ui/animation/AnimationLog.h"
#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace {

std::optional<long long> NumberOf(const SpritePtr& sprite) {
    if (!sprite) return std::nullopt;
    const std::string& name = sprite->Name();
    long long value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

}  // namespace

void FrameAnimation::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (!image) image = GetNode().GetComponent<Image>();
    orderedFrames_ = Sprites;
    // Numbered frames by number; frames without a number after them, by name.
    std::stable_sort(orderedFrames_.begin(), orderedFrames_.end(), [](const SpritePtr& a, const SpritePtr& b) {
        const auto na = NumberOf(a), nb = NumberOf(b);
        if (na && nb) return *na < *nb;
        if (na != nb) return na.has_value();
        return a && b && a->Name() < b->Name();
    });
}

void FrameAnimation::OnFirstFrame() {
    Init();
    if (AutoPlay) Play();
}

Tween FrameAnimation::Play() {
    Init();
    const int n = static_cast<int>(orderedFrames_.size());
    if (n < 2) return {};
    if (!image) AnimationLog::MissingOnce(*this, "image", loggedMissing_);
    tween_.Kill();
    if (Sound)
        if (ViewSystem* root = ViewSystem::Current())
            if (ISoundSeam* sound = root->Sound()) sound->PlaySound(Sound, 1);
    const int fps = FramePerSecond > 0 ? FramePerSecond : 12;
    frame_ = 0;
    SetFrame(0);
    tween_ = Tweens::To<int32_t>([this] { return frame_; },
                                 [this](int32_t v) {
                                     if (v == frame_) return;
                                     frame_ = v;
                                     SetFrame(v);
                                 },
                                 n - 1, static_cast<double>(n - 1) / fps);
    const int loops = Loop < 0 ? -1 : (Rewind ? 2 * Loop : Loop);
    tween_.SetEase(Ease::Linear).SetLoops(loops, Rewind ? LoopType::Yoyo : LoopType::Restart).SetTarget(GetNode());
    StartRoutine(WaitAndFinish(tween_));
    return tween_;
}

Routine FrameAnimation::WaitAndFinish(Tween tween) {
    co_await tween;
    // A stopped or replaced tween does not count as done.
    if (!tween.IsComplete() || destroyed_) co_return;
    OnCompleted();
    if (AutoDestroy && !destroyed_) PoolManager::Pool().Destroy(Ref<Node>(GetNode()));
}

void FrameAnimation::Stop() { tween_.Kill(); }

void FrameAnimation::Reset() {
    tween_.Kill();
    Init();
    frame_ = 0;
    SetFrame(0);
}

void FrameAnimation::SetFrame(int index) {
    Image* target = image.Get();
    if (!target || index < 0 || index >= static_cast<int>(orderedFrames_.size())) return;
    target->sprite(orderedFrames_[static_cast<size_t>(index)]);
}

void FrameAnimation::OnCompleted() { completed_->Raise(*this); }

void FrameAnimation::OnEnabled() {
    if (Loop < 0 && tween_.IsActive()) tween_.Play();
}

void FrameAnimation::OnDisabled() {
    if (Loop < 0 && tween_.IsActive()) tween_.Pause();
}

void FrameAnimation::OnDestroyed() {
    destroyed_ = true;
    completed_ = std::make_unique<Event<FrameAnimation&>>();
}
