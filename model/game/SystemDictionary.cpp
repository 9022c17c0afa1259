/*
 * Fills the system tables from the design collection, then derives the level-ordered list from the
 * copied records.
 */
#include "model/game/SystemDictionary.h"

#include <algorithm>

namespace Zentro::Glimmark::Model {

void SystemDictionary::RegenData(const GameData&, const GameCollection* gameCollection, bool) {
    const SystemCollection* c = gameCollection ? gameCollection->System().get() : nullptr;
    if (!c) return;
    CopyDictonary(c->SystemConfigs(), SystemConfigs);
    CopyDictonary(c->UpgradeExps(), UpgradeExps);
    CopyDictonary(c->ErrorPaths(), ErrorPaths);
    CopyDictonary(c->ShopConfigs(), ShopConfigs);
    CopyDictonary(c->HeaderInfos(), HeaderInfos);
    CopyDictonary(c->FunctionPaths(), FunctionPaths);

    // Taken after the copy above, so the list shares its records with UpgradeExps and has to be
    // rebuilt whenever that table is.
    OrderExps = UpgradeExps.List();
    // The projection dereferences the rows, so UpgradeExps must hold no null record.
    std::ranges::stable_sort(OrderExps, {}, [](const Ptr<UpgradeExp>& row) { return row->tid(); });
}

void SystemDictionary::afterLoaded() {
    AfterLoaded(SystemConfigs);
    AfterLoaded(UpgradeExps);
    AfterLoaded(ErrorPaths);
    AfterLoaded(ShopConfigs);
    AfterLoaded(HeaderInfos);
    AfterLoaded(FunctionPaths);
}

}  // namespace Zentro::Glimmark::Model
