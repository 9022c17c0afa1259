/*
 * Spins three pictures at once, swaps a fourth in after a wait, opens the chain overlays and ends
 * by raising Loop.
 */
#include "client/battle/tutorial/GuidePage2.h"

#include "client/battle/gems/BattleChain.h"
#include "platform/ui/Image.h"

using namespace Platform;

void GuidePage2::Burn(size_t index) const {
    if (RectTransform* gem = Gem(index))
        if (Image* picture = gem->GetNode().GetComponentInChildren<Image>(true)) Spin(picture->GetNode());
}

Routine GuidePage2::Demonstrate() {
    for (size_t i : {0, 1, 2}) Burn(i);
    co_await WaitSeconds{StartSeconds};
    Exchange(7, 3);
    co_await WaitSeconds{SwapSeconds};
    Burn(7);
    for (size_t i : {0, 1, 2, 7})
        if (RectTransform* gem = Gem(i))
            if (BattleChain* chain = gem->GetNode().GetComponentInChildren<BattleChain>(true)) {
                // The template builds the overlay inactive, so it is switched on before it
                // expands; entry 3 keeps its overlay hidden.
                chain->GetNode().SetActive(true);
                chain->Expand();
            }
    co_await WaitSeconds{ChainSeconds};
    OnLoop();
}
