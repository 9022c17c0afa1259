#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {

namespace {
template <class G>
void Build(Ptr<G>& group, const GameData& next, const GameCollection& collection, bool isServer) {
    group = std::make_shared<G>();
    group->RegenData(next, &collection, isServer);
}

template <class G>
Ptr<G> CopyOf(const Ptr<G>& group) {
    return std::make_shared<G>(*group);
}
}  // namespace

void GameData::RegenGameData(const GameCollection& gameCollection, bool isServer) {
    // Built into a new object: later groups link into earlier ones through it.
    GameData next;
    if (sources_ && sources_->Describes(gameCollection, isServer)) {
        // New group objects even so: a reader holding the old ones keeps them apart from the new build.
        next.system_ = CopyOf(system_);
        next.card_ = CopyOf(card_);
        next.skill_ = CopyOf(skill_);
        next.item_ = CopyOf(item_);
        next.level_ = CopyOf(level_);
        next.daily_ = CopyOf(daily_);
        next.pvp_ = CopyOf(pvp_);
        next.sources_ = sources_;
        *this = std::move(next);
        return;
    }
    auto sources = std::make_shared<BuildSources>(gameCollection, isServer);
    BuildSources::Scope recording(*sources);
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
    next.sources_ = std::move(sources);
    *this = std::move(next);
}

}  // namespace Zentro::Glimmark::Model
