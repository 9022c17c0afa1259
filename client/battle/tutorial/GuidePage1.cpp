/*
 * Plays one swap and one burn on timed waits, and raises Loop as the last step.
 */
#include "client/battle/tutorial/GuidePage1.h"

using namespace Platform;

Routine GuidePage1::Demonstrate() {
    co_await WaitSeconds{StartSeconds};
    Exchange(4, 1);
    co_await WaitSeconds{SwapSeconds};
    for (size_t i : {0, 4, 2})
        if (RectTransform* gem = Gem(i)) Spin(gem->GetNode());
    co_await WaitSeconds{BurnSeconds};
    OnLoop();
}
