#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {

namespace {
template <class G>
void Build(Ptr<G>& group, const GameData& next, const GameCollection& collection, bool isServer) {
    group = std::make_shared<G>();
    group->RegenData(next, &collection, isServer);
}

// The content of a held group in a new one, in two steps so that a failure in the first leaves the
// held groups as they are: copies of the groups that others hold too, then the others taken over.
template <class G>
void CopyShared(Ptr<G>& next, const Ptr<G>& held) {
    next = std::make_shared<G>();
    if (held.use_count() > 1) *next = *held;
}
template <class G>
void TakeUnshared(Ptr<G>& next, Ptr<G>& held) noexcept {
    if (held.use_count() == 1) *next = std::move(*held);
}
}  // namespace

void GameData::RegenGameData(const GameCollection& gameCollection, bool isServer) {
    // Built into a new object: later groups link into earlier ones through it.
    GameData next;
    if (sources_ && sources_->Describes(gameCollection, isServer)) {
        // New group objects even so: a reader holding an old one keeps it apart from the new build.
        CopyShared(next.system_, system_);
        CopyShared(next.card_, card_);
        CopyShared(next.skill_, skill_);
        CopyShared(next.item_, item_);
        CopyShared(next.level_, level_);
        CopyShared(next.daily_, daily_);
        CopyShared(next.pvp_, pvp_);
        TakeUnshared(next.system_, system_);
        TakeUnshared(next.card_, card_);
        TakeUnshared(next.skill_, skill_);
        TakeUnshared(next.item_, item_);
        TakeUnshared(next.level_, level_);
        TakeUnshared(next.daily_, daily_);
        TakeUnshared(next.pvp_, pvp_);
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
