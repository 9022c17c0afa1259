/*
 * Remembers which table lists a build saw and which record each copied row became, to tell whether
 * a later build would give the same. The constructor notes the lists, copying code finds the
 * object through Recording() while a Scope is alive and reports with Add, and Describes checks
 * list addresses before it compares rows.
 */
#include "model/game/BuildSources.h"

namespace Zentro::Glimmark::Model {

namespace {
thread_local BuildSources* recording = nullptr;
}  // namespace

BuildSources::BuildSources(const GameCollection& collection, bool isServer)
    : isServer_(isServer), tables_(Tables(collection)) {}

void BuildSources::Add(std::shared_ptr<const void> list, std::vector<ObjectPtr> records, SameRows same) {
    copied_.push_back({std::move(list), std::move(records), same});
}

bool BuildSources::Describes(const GameCollection& collection, bool isServer) const {
    // Pointers are compared here: an equal but new list counts as a change, while rows edited in
    // place pass and are left to the loop below.
    if (isServer != isServer_ || Tables(collection) != tables_) return false;
    // The lists are the ones copied before (held here, so no other list took their address).
    for (const Copied& c : copied_)
        if (!c.same(c.list.get(), c.records)) return false;
    return true;
}

std::vector<std::shared_ptr<const void>> BuildSources::Tables(const GameCollection& collection) {
    const CollectionBase* groups[] = {collection.Card().get(),   collection.Skill().get(), collection.Level().get(),
                                      collection.System().get(), collection.Item().get(),  collection.Daily().get(),
                                      collection.Pvp().get()};
    std::vector<std::shared_ptr<const void>> tables;
    tables.reserve(64);
    for (const CollectionBase* group : groups) {
        if (!group) {
            tables.emplace_back();  // keeps the places of the later groups' tables
            continue;
        }
        for (const PropertyInfo& p : group->GetClass().properties())
            if (p.type->kind == TypeKind::List) tables.push_back(p.Get(*group).object);
    }
    return tables;
}

BuildSources* BuildSources::Recording() { return recording; }

BuildSources::Scope::Scope(BuildSources& sources) : before_(recording) { recording = &sources; }

// Puts back the outer recorder, so nested scopes must end in reverse order on their own thread.
BuildSources::Scope::~Scope() { recording = before_; }

}  // namespace Zentro::Glimmark::Model
