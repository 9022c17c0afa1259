/*
 * Plays tweens and callbacks on one timeline by being a tween itself: SequenceCore's Apply turns
 * its fraction into a local time, seeks its items to it and then runs the callbacks passed since
 * the last call. The Sequence methods place items while the core has not started; after that they
 * change nothing.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/FrameTime.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/Tweens.h"

namespace Platform {
namespace {

class SequenceCore final : public TweenCore {
public:
    // The default OutQuad would bend the timeline: at half the duration the items would already
    // stand at 0.75 of it.
    SequenceCore() { ease = Ease::Linear; }

    // From here on the manager drops the tween and the sequence drives it. Its length is read
    // once, so a delay or loop count set on it later does not move the sequence's end.
    void Add(int64_t at, const std::shared_ptr<TweenCore>& t) {
        t->nested = true;
        items_.push_back({t, at});
        lastStart_ = at;
        durationUs = std::max(durationUs, at + t->LengthUs());
    }
    void AddCallback(int64_t at, std::function<void()> fn) {
        callbacks_.push_back({at, std::move(fn)});
        durationUs = std::max(durationUs, at);
    }
    void Extend(int64_t by) { durationUs += by; }
    int64_t LastStart() const { return lastStart_; }

private:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        int64_t start;
    };
    struct Callback {
        int64_t at;
        std::function<void()> fn;
    };

    // An item not yet started is left alone until its time comes, so that it takes its start value
    // then. A started one is also sought to before its start, clamped to 0, when a yoyo runs
    // backwards.
    void Apply(double f) override {
        const int64_t local = std::llround(f * static_cast<double>(durationUs));
        for (size_t i = 0; i < items_.size(); ++i) {
            TweenCore& t = *items_[i].tween;
            if (t.killed || t.EndIfTargetGone()) continue;
            if (local >= items_[i].start || t.started)
                t.Seek(std::clamp<int64_t>(local - items_[i].start, 0, t.LengthUs()));
        }
        // Callbacks run after the items have moved. The window excludes lastLocal_ and includes
        // local; since lastLocal_ begins at -1, a callback at 0 runs too.
        for (size_t i = 0; i < callbacks_.size(); ++i)
            if (lastLocal_ < callbacks_[i].at && callbacks_[i].at <= local) {
                std::function<void()> fn = callbacks_[i].fn;
                fn();
            }
        // Keeps the furthest point, so moving backwards and forwards again does not repeat
        // callbacks until OnRewind.
        lastLocal_ = std::max(lastLocal_, local);
    }
    // Plays out the end of the old loop first, or the items and callbacks a long frame jumped over
    // would be lost.
    void OnLoopWrap() override {
        Apply(1.0);
        OnRewind();
    }
    // With lastPos at -1 an item can reach its end again, and so run its completion callback in
    // the next loop. It stays started and keeps its first start value.
    void OnRewind() override {
        lastLocal_ = -1;
        for (Item& item : items_) {
            item.tween->lastPos = -1;
            item.tween->lastLoop = -1;
        }
    }

    // Its tweens end with it, so nothing waits on them for ever.
    void OnEnded() override {
        for (Item& item : items_) {
            item.tween->nested = false;
            // Items that reached their end count as completed, the others as killed.
            item.tween->End(item.tween->lastPos >= item.tween->EndPos());
        }
    }

    std::vector<Item> items_;
    std::vector<Callback> callbacks_;
    int64_t lastStart_ = 0;
    int64_t lastLocal_ = -1;
};

SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
    auto* s = dynamic_cast<SequenceCore*>(core.get());
    return s && !s->started && s->Active() ? s : nullptr;
}

// A tween joins one sequence, once, before it has started.
bool Joinable(const std::shared_ptr<TweenCore>& c, const TweenCore* sequence) {
    return c && c.get() != sequence && !c->nested && !c->started && c->Active();
}

}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    if (SequenceCore* s = AsSequence(core_); s && Joinable(t.core_, s)) s->Add(s->durationUs, t.core_);
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    // Insert sets lastStart_ as well, so a Join after it lines up with the inserted tween.
    if (SequenceCore* s = AsSequence(core_); s && Joinable(t.core_, s)) s->Add(s->LastStart(), t.core_);
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const Tween& t) {
    if (SequenceCore* s = AsSequence(core_); s && Joinable(t.core_, s))
        s->Add(std::max<int64_t>(0, SecondsToUs(atSeconds)), t.core_);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    // Moves the end alone: after a 1 s tween and a 0.5 s interval, Append starts at 1.5 s and Join
    // still at 0.
    if (SequenceCore* s = AsSequence(core_)) s->Extend(std::max<int64_t>(0, SecondsToUs(seconds)));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = AsSequence(core_)) s->AddCallback(s->durationUs, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
    if (SequenceCore* s = AsSequence(core_))
        s->AddCallback(std::max<int64_t>(0, SecondsToUs(atSeconds)), std::move(callback));
    return *this;
}

namespace Tweens {

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Registers the core at length 0; it grows as parts are added.
    Tween t = StartTween(core, 0);
    return Sequence(core);
}

}  // namespace Tweens
}  // namespace Platform
