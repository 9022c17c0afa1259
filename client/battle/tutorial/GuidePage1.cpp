#include "client/battle/tutorial/GuidePage1.h"

using namespace Platform;

void GuidePage1::OnEnabled() { StartRoutine(Demonstrate()); }

Routine GuidePage1::Demonstrate() {
    co_await WaitSeconds{StartSeconds};
    Exchange(Gem(Gems, 4), Gem(Gems, 1));
    co_await WaitSeconds{SwapSeconds};
    for (size_t i : {0, 4, 2})
        if (RectTransform* gem = Gem(Gems, i)) Spin(gem->GetNode());
    co_await WaitSeconds{BurnSeconds};
    OnLoop();
}
