#pragma once
// A tutorial page that plays a short demonstration with gem pictures each time it is activated:
// gems trade places and burn as on the board.
#include <vector>

#include "client/battle/tutorial/GuidePage.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

class GuideGemsPage : public GuidePage {
public:
    // A full turn of a burning gem.
    static constexpr double SpinSeconds = 0.2;
    static constexpr double SwapSeconds = 0.15;

    GuideGemsPage() = default;
    GuideGemsPage(const GuideGemsPage& o) : GuidePage(o), Gems(o.Gems) {}

    // The demonstration's gem pictures, in the order the demonstration names them.
    std::vector<Platform::Ref<Platform::RectTransform>> Gems;

    void RemapRefs(const Platform::CloneMap& m) override;

protected:
    void OnEnabled() override { StartRoutine(Demonstrate()); }
    // Ends by raising Loop.
    virtual Platform::Routine Demonstrate() = 0;

    // The gem at `index`, or null when the list is short of it.
    Platform::RectTransform* Gem(size_t index) const;
    // Spins `node` about its own axis like a burning gem on the board, for ever (until the page goes).
    static void Spin(Platform::Node& node);
    // The two gems trade their local positions, each in SwapSeconds.
    void Exchange(size_t a, size_t b) const;
};
