/*
 * Keeps seven collections of tables and walks them through one list of base pointers, groups_, so
 * that merging, sorting and naming missing tables need no code per collection. regenBaseList
 * builds that list and the other walks only read it, so after a collection property is replaced
 * they go on using the old object until regenBaseList runs again.
 */
#include "model/data/GameCollection.h"

namespace Zentro::Glimmark::Model {

void GameCollection::ResetCollection() {
    version(std::make_shared<GameVersion>());
    regenBaseList();
}

namespace {
template <class C>
void AddGroup(std::vector<Ptr<CollectionBase>>& groups, Ptr<C> held, GameCollection& owner,
              void (GameCollection::*set)(const Ptr<C>&)) {
    // A missing collection is also stored through its setter, so that the property and the group
    // list share one object; otherwise merged rows would be invisible through the property.
    if (!held) {
        held = std::make_shared<C>();
        (owner.*set)(held);
    }
    groups.push_back(std::move(held));
}
}  // namespace

void GameCollection::regenBaseList() {
    std::vector<Ptr<CollectionBase>> groups;
    groups.reserve(7);
    AddGroup(groups, Card(), *this, &GameCollection::Card);
    AddGroup(groups, Daily(), *this, &GameCollection::Daily);
    AddGroup(groups, Skill(), *this, &GameCollection::Skill);
    AddGroup(groups, Level(), *this, &GameCollection::Level);
    AddGroup(groups, System(), *this, &GameCollection::System);
    AddGroup(groups, Item(), *this, &GameCollection::Item);
    AddGroup(groups, Pvp(), *this, &GameCollection::Pvp);
    groups_ = std::move(groups);
}

std::vector<std::string> GameCollection::GetEmptyList() const {
    std::vector<std::string> names;
    for (const Ptr<CollectionBase>& c : groups_) {
        std::vector<std::string> more = c->GetEmptyList();
        names.insert(names.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return names;
}

void GameCollection::MergeData(int32_t state, const Ptr<GameVersion>& newVersion, const Ptr<GameDictionary>& dic) {
    if (state != 1 || !newVersion || !dic) return;
    for (const PropertyInfo& table : GameDictionary::StaticClass().properties()) {
        if (table.type->kind != TypeKind::List) continue;
        const std::shared_ptr<void> rows = table.Get(*dic).object;
        // Tables are matched by name; a list whose name no collection has is passed over without
        // an error.
        for (const Ptr<CollectionBase>& c : groups_)
            if (c->checkHasProperty(table.name)) c->MergeListByType(table.name, rows);
    }
    version(newVersion);
}

void GameCollection::OrderDataList() {
    for (const Ptr<CollectionBase>& c : groups_)
        for (const PropertyInfo& p : c->GetClass().properties())
            if (p.type->kind == TypeKind::List) c->OrderList(p.name);
}

}  // namespace Zentro::Glimmark::Model
