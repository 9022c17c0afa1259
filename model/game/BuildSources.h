#pragma once
// What one build of the runtime dictionaries was made from: the table lists the store held and, for
// each table copied, the runtime record made from each of its rows. A later build from the same
// lists whose rows still read as those records (the merge updates rows in place, so only the content
// tells) would make the very same dictionaries, so it may take them over instead.
#include <memory>
#include <span>
#include <vector>

#include "model/core/Record.h"
#include "model/data/GameCollection.h"

namespace Zentro::Glimmark::Model {

class BuildSources {
public:
    // Whether each row of `list` (a table's list of rows) would be copied into the record beside it.
    using SameRows = bool (*)(const void* list, std::span<const ObjectPtr> records);

    // Takes note of every table list of `collection`.
    BuildSources(const GameCollection& collection, bool isServer);

    // A table copied by the build: its list and the record made from each row (null for a null row).
    void Add(std::shared_ptr<const void> list, std::vector<ObjectPtr> records, SameRows same);

    // Whether a build from `collection` would make the records this one made, linked the same way.
    bool Describes(const GameCollection& collection, bool isServer) const;

    // The sources the copies on this thread report to; null outside a build.
    static BuildSources* Recording();
    // Makes `sources` the recording ones for its lifetime.
    class Scope {
    public:
        explicit Scope(BuildSources& sources);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        BuildSources* before_;
    };

private:
    struct Copied {
        std::shared_ptr<const void> list;
        std::vector<ObjectPtr> records;
        SameRows same;
    };
    // Every table list of the store in collection and property order, held so that an address
    // seen again is the same list.
    static std::vector<std::shared_ptr<const void>> Tables(const GameCollection& collection);

    bool isServer_;
    std::vector<std::shared_ptr<const void>> tables_;
    std::vector<Copied> copied_;
};

}  // namespace Zentro::Glimmark::Model
