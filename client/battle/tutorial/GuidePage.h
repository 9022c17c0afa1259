#pragma once
// One page of the battle tutorial. A page that plays a demonstration raises Loop at its end, and
// the book shows a fresh copy of it, so the demonstration starts over.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

class GuidePage : public Platform::Component {
    GLIM_COMPONENT(GuidePage)

public:
    using Gems = std::vector<Platform::Ref<Platform::RectTransform>>;

    // A full turn of a burning gem.
    static constexpr double SpinSeconds = 0.2;
    static constexpr double SwapSeconds = 0.15;

    GuidePage() = default;
    GuidePage(const GuidePage& o) : Component(o) {}

    // Sender: the page.
    Platform::Event<GuidePage&>& Loop() { return *loop_; }

protected:
    virtual void OnLoop() { loop_->Raise(*this); }
    void OnDestroyed() override { loop_ = std::make_unique<Platform::Event<GuidePage&>>(); }

    // The gem at `index`, or null when the list is short of it.
    static Platform::RectTransform* Gem(const Gems& gems, size_t index);
    static void Remap(const Platform::CloneMap& m, Gems& gems);
    // Spins `node` about its own axis like a burning gem on the board, for ever (until the page goes).
    static void Spin(Platform::Node& node);
    // The two gems trade their local positions, each in SwapSeconds.
    static void Exchange(Platform::RectTransform* a, Platform::RectTransform* b);

private:
    std::unique_ptr<Platform::Event<GuidePage&>> loop_ = std::make_unique<Platform::Event<GuidePage&>>();
};
