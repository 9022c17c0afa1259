#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {

namespace {
template <class G>
void Build(Ptr<G>& group, const GameData& next, const GameCollection& collection, bool isServer) {
    group = std::make_shared<G>();
    group->RegenData(next, &collection, isServer);
}
}  // namespace

void GameData::RegenGameData(const GameCollection& gameCollection, bool isServer) {
    // Built into a new object: later groups link into earlier ones through it.
    GameData next;
    Build(next.system_, next, gameCollection, isServer);
    Build(next.card_, next, gameCollection, isServer);
    Build(next.skill_, next, gameCollection, isServer);
    Build(next.item_, next, gameCollection, isServer);
    Build(next.level_, next, gameCollection, isServer);
    Build(next.daily_, next, gameCollection, isServer);
    Build(next.pvp_, next, gameCollection, isServer);
    // Every link is in place before any after-load step runs.
    next.system_->afterLoaded();
    next.skill_->afterLoaded();
    next.card_->afterLoaded();
    next.item_->afterLoaded();
    next.daily_->afterLoaded();
    next.pvp_->afterLoaded();
    next.level_->afterLoaded();
    *this = std::move(next);
}

}  // namespace Zentro::Glimmark::Model
