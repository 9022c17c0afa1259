#pragma once
// Common machinery of the seven groups of the runtime design data: copying a table into a dictionary
// of fresh runtime records, and the after-load pass.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/core/DeepCopyHelper.h"
#include "model/core/ModelBase.h"
#include "model/core/Record.h"
#include "model/data/GameCollection.h"
#include "model/data/TaskBase.h"
#include "model/game/BuildSources.h"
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
    // Within a GameData build it tells the build's sources which record each row made.
    template <class K, class T, class Block>
    static void CopyDictonary(const Ptr<List<Ptr<T>>>& list, RecordDictionary<K>& dic, Block&& block) {
        static_assert(std::is_base_of_v<T, K>, "a runtime record derives from its design record");
        if (!list) return;
        dic.Reserve(dic.Count() + list->size());
        const CopyPlan& plan = PlanOf<T>();
        BuildSources* sources = BuildSources::Recording();
        std::vector<ObjectPtr> made;
        if (sources) made.reserve(list->size());
        for (const Ptr<T>& row : *list) {
            if (!row) {
                if (sources) made.emplace_back();
                continue;
            }
            auto record = std::make_shared<K>();
            if (plan.wholeStorage)
                CopyStorage<T>(*record, *row, plan);
            else
                CopyRow(*record, *row, plan.copied);
            if (sources) made.push_back(record);
            const int32_t key = record->GetDictonaryKey();
            dic.Set(key, record);
            block(record);
        }
        if (sources) sources->Add(list, std::move(made), &SameRows<K, T>);
    }
    template <class K, class T>
    static void CopyDictonary(const Ptr<List<Ptr<T>>>& list, RecordDictionary<K>& dic) {
        CopyDictonary(list, dic, [](const Ptr<K>&) {});
    }

    template <class K>
    static void AfterLoaded(RecordDictionary<K>& dic) {
        for (auto& [key, record] : dic) record->OnDataLoaded();
    }

    // How rows of a design class are copied: property by property, or (wholeStorage) all declared
    // storage at once, which is the same copy when no property is redeclared and every member
    // copies as it is; then the left-out bag properties get back the fresh record's values.
    struct CopyPlan {
        std::vector<const PropertyInfo*> copied;  // the design class's writable properties but the left-out
        std::vector<const PropertyInfo*> kept;    // the left-out ones the class has (bag properties)
        bool wholeStorage = false;
        // With wholeStorage, when every left-out property is one of ModelBase's own: their indexes
        // there, so that a row and a record compare level by level.
        bool keptAtModelBase = false;
        uint32_t keptBits = 0;
    };
    // The plan of T: built once per class, without a lock or lookup afterwards.
    template <class T>
    static const CopyPlan& PlanOf() {
        static const CopyPlan plan =
            MakePlan(T::StaticClass(), ClassBuilder<T>::CopiesAsIs() ? ClassBuilder<T>::StoredCount() : size_t{0});
        return plan;
    }
    // `storedCount`: the declared properties of the class's levels, or 0 when its storage does not
    // copy as it is.
    static CopyPlan MakePlan(const ClassInfo& design, size_t storedCount);

    template <class T>
    static void CopyStorage(T& record, const T& row, const CopyPlan& plan) {
        static constexpr size_t kMaxKept = 3;  // one per left-out name
        Value kept[kMaxKept];
        const size_t n = plan.kept.size();
        for (size_t i = 0; i < n; ++i) kept[i] = std::move(plan.kept[i]->slot(record));
        ClassBuilder<T>::CopyStorage(record, row);
        for (size_t i = 0; i < n; ++i) plan.kept[i]->slot(record) = std::move(kept[i]);
    }

    // The copy property by property.
    static void CopyRow(ObjectBase& record, const ObjectBase& row, const std::vector<const PropertyInfo*>& copied);

    // Whether copying `row` would give `record` as it stands: the copied storage equal, and the rest
    // of the record (left-out properties, extras, a quest's rewards) as a new record has it.
    template <class K, class T>
    static bool SameRecord(const K& record, const T& row) {
        if constexpr (std::is_base_of_v<TaskBase, K>)
            if (record.taskItems()) return false;
        static const K fresh;
        const CopyPlan& plan = PlanOf<T>();
        if (!plan.keptAtModelBase) return SameCopy(record, row, fresh, plan);
        return !HasOwnExtras(record) && SameLevels<T>(record, row, fresh, plan.keptBits);
    }
    // The design levels of a record and a row, from C up; at ModelBase the left-out properties
    // compare with those of a new record instead.
    template <class C>
    static bool SameLevels(const C& record, const C& row, const ModelBase& fresh, uint32_t kept) {
        if constexpr (std::is_same_v<C, ModelBase>)
            return ClassBuilder<ModelBase>::SameOwnStorage(record, row, kept) &&
                   ClassBuilder<ModelBase>::SameOwnStorage(record, fresh, ~kept) &&
                   ClassBuilder<ObjectBase>::SameOwnStorage(record, row);
        else
            return ClassBuilder<C>::SameOwnStorage(record, row) &&
                   SameLevels<typename C::Super>(record, row, fresh, kept);
    }
    // An extension dictionary or subscribers of its own, which a new record has not.
    static bool HasOwnExtras(const ObjectBase& record);
    template <class K, class T>
    static bool SameRows(const void* list, std::span<const ObjectPtr> records) {
        const List<Ptr<T>>& rows = *static_cast<const List<Ptr<T>>*>(list);
        if (rows.size() != records.size()) return false;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i] || !records[i]) {
                if (rows[i] || records[i]) return false;
                continue;
            }
            if (!SameRecord(static_cast<const K&>(*records[i]), *rows[i])) return false;
        }
        return true;
    }
    // The type-erased part of SameRecord.
    static bool SameCopy(const ObjectBase& record, const ObjectBase& row, const ObjectBase& fresh, const CopyPlan& plan);
};

}  // namespace Zentro::Glimmark::Model
