/*
 * Keeps an engine's tweens in one list, advances them once per frame and kills them by id, target
 * or all together. Ended tweens, and those taken over by a sequence, stay in the list until the
 * next Advance sweeps them out, so the other methods filter for them.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace Platform {

TweenManager* TweenManager::Current() {
    Engine* e = Engine::Current();
    // Callers must expect null, without an engine or during its teardown.
    if (!e || e->IsTearingDown()) return nullptr;
    if (auto* m = dynamic_cast<TweenManager*>(e->GetTweenSystem())) return m;
    auto m = std::make_unique<TweenManager>(*e);
    TweenManager* raw = m.get();
    e->SetTweenSystem(std::move(m));
    return raw;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& core) {
    core->createdFrame = engine_.Time().frameCount;
    tweens_.push_back(core);
}

void TweenManager::Advance(const FrameTime& time) {
    bool ended = false;
    // Update and completion callbacks may add tweens and so move the list's storage; the index
    // stays valid, and the fixed n leaves newcomers for a later frame.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        TweenCore* t = tweens_[i].get();
        if (t->nested || !t->Active()) {
            ended = true;
            continue;
        }
        if (t->createdFrame >= time.frameCount) continue;
        t->Advance(t->unscaled ? time.realDeltaUs : time.scaledDeltaUs);
        ended = ended || !t->Active();
    }
    // Erased after the loop, so no index shifts and no tween is freed while it runs.
    if (ended) std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->nested || !t->Active(); });
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    // Completion callbacks may make or kill tweens: walk a copy.
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (const auto& t : tweens_)
        if (!t->nested && t->Active() && match(*t)) hit.push_back(t);
    for (const auto& t : hit) Tween(t).Kill(complete);
    // Counts the matches, including one that an earlier callback ended before its turn.
    return static_cast<int>(hit.size());
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Tweens without an id hold monostate too, so an empty id would match them.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return KillWhere([&](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    return KillWhere([&](const TweenCore& t) { return t.hasTarget && t.target.Get() == &target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->nested && t->Active(); }));
}

}  // namespace Platform
