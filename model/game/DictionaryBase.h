#pragma once
// Common machinery of the seven groups of the runtime design data: copying a table into a dictionary
// of fresh runtime records, and the after-load pass.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/core/DeepCopyHelper.h"
#include "model/data/GameCollection.h"
#include "model/game/GDDictionary.h"

namespace Zentro::Glimmark::Model {

class GameData;

// Records by their dictionary key.
template <class K>
using RecordDictionary = GDDictionary<int32_t, Ptr<K>>;
// A link list of a runtime record: created empty with the record, filled by the build only.
template <class K>
using Links = Ptr<List<Ptr<K>>>;
template <class K>
Links<K> NewLinks() {
    return std::make_shared<List<Ptr<K>>>();
}

class DictionaryBase {
public:
    virtual ~DictionaryBase() = default;

    // Builds the group's dictionaries from its collection (absent: the group stays empty) and makes
    // its links; the groups built before it are readable through `gameData`.
    virtual void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) {
        (void)gameData, (void)gameCollection, (void)isServer;
    }
    // Runs the after-load step of every record of the group.
    virtual void afterLoaded() {}

    // Copies each row of `list` into a new runtime record of class K, files it under its key (a key
    // seen before keeps its place) and hands it to `block`. An absent list leaves `dic` unchanged.
    template <class K, class T, class Block>
    static void CopyDictonary(const Ptr<List<Ptr<T>>>& list, RecordDictionary<K>& dic, Block&& block) {
        static_assert(std::is_base_of_v<T, K>, "a runtime record derives from its design record");
        if (!list) return;
        dic.Reserve(dic.Count() + list->size());
        const std::vector<const PropertyInfo*>& copied = CopiedProperties(T::StaticClass());
        for (const Ptr<T>& row : *list) {
            if (!row) continue;
            auto record = std::make_shared<K>();
            CopyRow(*record, *row, copied);
            const int32_t key = record->GetDictonaryKey();
            dic.Set(key, record);
            block(record);
        }
    }
    template <class K, class T>
    static void CopyDictonary(const Ptr<List<Ptr<T>>>& list, RecordDictionary<K>& dic) {
        CopyDictonary(list, dic, [](const Ptr<K>&) {});
    }

    template <class K>
    static void AfterLoaded(RecordDictionary<K>& dic) {
        for (auto& [key, record] : dic) record->OnDataLoaded();
    }

private:
    // The design class's writable properties but the client-side marks a runtime record starts
    // without. A runtime class derives from its design class, so these are all the properties the
    // two share, and each bag value can move slot to slot.
    static const std::vector<const PropertyInfo*>& CopiedProperties(const ClassInfo& design);
    static void CopyRow(ObjectBase& record, const ObjectBase& row, const std::vector<const PropertyInfo*>& copied);
};

}  // namespace Zentro::Glimmark::Model
