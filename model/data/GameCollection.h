#pragma once
// The design tables as the server delivered them, in seven collections, with the version of the
// data: what the client stores between runs, reports when it asks for newer data and merges each
// update into.
#include <cstdint>
#include <string>
#include <vector>

#include "model/data/CardCollection.h"
#include "model/data/DailyCollection.h"
#include "model/data/GameDictionary.h"
#include "model/data/GameVersion.h"
#include "model/data/ItemCollection.h"
#include "model/data/LevelCollection.h"
#include "model/data/PvpCollection.h"
#include "model/data/SkillCollection.h"
#include "model/data/SystemCollection.h"

namespace Zentro::Glimmark::Model {

class GameCollection : public ObjectBase {
#define GameCollection_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<GameVersion>, version)                    \
    PROP(Ptr<CardCollection>, Card)                    \
    PROP(Ptr<SkillCollection>, Skill)                  \
    PROP(Ptr<LevelCollection>, Level)                  \
    PROP(Ptr<SystemCollection>, System)                \
    PROP(Ptr<ItemCollection>, Item)                    \
    PROP(Ptr<DailyCollection>, Daily)                  \
    PROP(Ptr<PvpCollection>, Pvp)
    GLIM_RECORD(GameCollection, ObjectBase, GameCollection_PROPERTIES)
    GLIM_PLAIN_OBJECT

public:
    GameCollection() { ResetCollection(); }

    // A new version 0; collections already present are kept.
    void ResetCollection();
    // Creates the missing collections and rebuilds the group list (Card, Daily, Skill, Level, System,
    // Item, Pvp). Needed whenever the collection properties were set from outside.
    void regenBaseList();
    // The tables held without a list, over the group list.
    std::vector<std::string> GetEmptyList() const;

    // Merges an update reply (a RespGameCollection): nothing changes unless it succeeded and carries
    // both a version and tables. The version is taken only once every table has merged, so a merge
    // that fails part-way is fetched again.
    template <class Reply>
    void MergeData(const Reply& reply) {
        MergeData(reply.state(), reply.version(), reply.dic());
    }
    void MergeData(int32_t state, const Ptr<GameVersion>& newVersion, const Ptr<GameDictionary>& dic);

    // Sorts every held list by ascending tid.
    void OrderDataList();

    const std::vector<Ptr<CollectionBase>>& groups() const { return groups_; }

private:
    std::vector<Ptr<CollectionBase>> groups_;
};

}  // namespace Zentro::Glimmark::Model
