/*
 * Looks up a hero's carried state by a linear search, skipping null entries.
 */
#include "model/account/BattleCardInfo.h"

#include <memory>

namespace Zentro::Glimmark::Model {

Ptr<BattleCardInfo> BattleCardInfo::StateOf(const List<Ptr<BattleCardInfo>>& states, int32_t cardId) {
    for (const Ptr<BattleCardInfo>& state : states)
        if (state && state->cardId() == cardId) return state;
    // The new state is not added to the list, so the caller must store it to keep changes.
    auto full = std::make_shared<BattleCardInfo>(cardId, 1.0f, 0.0f);
    full->cardDef(1.0f);
    return full;
}

}  // namespace Zentro::Glimmark::Model
