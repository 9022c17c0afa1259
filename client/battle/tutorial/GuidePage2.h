#pragma once
// The tutorial page on chains: entries 0, 1 and 2 of Gems burn, entries 7 and 3 trade places, and
// entry 7 burns with them, their chain overlays closing into links; the page loops every
// LoopSeconds.
#include "client/battle/tutorial/GuidePage.h"
#include "platform/engine/Routine.h"

class GuidePage2 : public GuidePage {
    GLIM_COMPONENT(GuidePage2)

public:
    static constexpr double StartSeconds = 1;
    static constexpr double ChainSeconds = 0.8;
    static constexpr double LoopSeconds = StartSeconds + SwapSeconds + ChainSeconds;

    GuidePage2() = default;
    GuidePage2(const GuidePage2& o) : GuidePage(o), Gems(o.Gems) {}

    // The demonstration's gems, at least eight: each a picture with a BattleChain among its children.
    GuidePage::Gems Gems;

    void RemapRefs(const Platform::CloneMap& m) override { Remap(m, Gems); }

protected:
    void OnEnabled() override;

private:
    Platform::Routine Demonstrate();
    // The picture of the gem, its own or its first child's, spins.
    void Burn(size_t index) const;
};
