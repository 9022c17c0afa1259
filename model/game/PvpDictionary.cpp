/*
 * Fills three dictionaries from the Pvp part of the collection, then runs the after-load step over
 * the same three.
 */
#include "model/game/PvpDictionary.h"

namespace Zentro::Glimmark::Model {

void PvpDictionary::RegenData(const GameData&, const GameCollection* gameCollection, bool) {
    const PvpCollection* c = gameCollection ? gameCollection->Pvp().get() : nullptr;
    // Without that part the dictionaries stay as they were.
    if (!c) return;
    CopyDictonary(c->PvpHonors(), PvpHonors);
    CopyDictonary(c->PvpBattleItems(), PvpBattleItems);
    CopyDictonary(c->ExpeditionRewards(), ExpeditionRewards);
}

void PvpDictionary::afterLoaded() {
    AfterLoaded(PvpHonors);
    AfterLoaded(PvpBattleItems);
    AfterLoaded(ExpeditionRewards);
}

}  // namespace Zentro::Glimmark::Model
