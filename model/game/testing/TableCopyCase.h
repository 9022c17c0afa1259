#pragma once
// One design table as the whole-storage copy test sees it: its classes, copy plan and rows, with
// the typed copy behind a function pointer. The typed parts of all tables are compiled in a few
// units of their own (TableCopyCases*.cpp), so that no unit compiles the copy of every table.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/core/Reflection.h"
#include "model/data/GameCollection.h"
#include "model/data/GameDataBase.h"
#include "model/data/TaskBase.h"
#include "model/game/BuildSources.h"
#include "model/game/DictionaryBase.h"

namespace Zentro::Glimmark::Model::Testing {

using CopiedRecords = std::vector<std::pair<int32_t, Ptr<GameDataBase>>>;

struct TableCopyCase {
    std::string_view name;
    const ClassInfo& design;   // the row class
    const ClassInfo& runtime;  // the runtime record class
    bool hasTaskItems;
    const DictionaryBase::CopyPlan& plan;
    const TypeInfo& listType;    // of the rows' list
    std::shared_ptr<void> rows;  // the collection's list, null when the table has none
    // CopyDictonary of the rows into a new dictionary, enumerated.
    CopiedRecords (*copy)(const std::shared_ptr<void>& rows);
    // Whether each row would copy into the record beside it.
    BuildSources::SameRows same;
};

template <class K, class T>
CopiedRecords CopyOf(const std::shared_ptr<void>& rows) {
    RecordDictionary<K> dic;
    DictionaryBase::CopyDictonary(std::static_pointer_cast<List<Ptr<T>>>(rows), dic);
    CopiedRecords out;
    for (const auto& [key, record] : dic) out.emplace_back(key, Ptr<GameDataBase>(record));
    return out;
}
// The member pointer names the runtime dictionary the table goes into, which gives its record class.
template <class D, class K, class T>
TableCopyCase CaseOf(std::string_view name, RecordDictionary<K> D::*, const Ptr<List<Ptr<T>>>& rows) {
    return {name,
            T::StaticClass(),
            K::StaticClass(),
            std::is_base_of_v<TaskBase, T>,
            DictionaryBase::PlanOf<T>(),
            TypeOf<Ptr<List<Ptr<T>>>>(),
            rows,
            &CopyOf<K, T>,
            &DictionaryBase::SameRows<K, T>};
}

// The tables of the collection, in table order, a few groups per unit.
void AddSystemCardSkillCases(const GameCollection& collection, std::vector<TableCopyCase>& cases);
void AddItemLevelCases(const GameCollection& collection, std::vector<TableCopyCase>& cases);
void AddDailyPvpCases(const GameCollection& collection, std::vector<TableCopyCase>& cases);

}  // namespace Zentro::Glimmark::Model::Testing

// In a TableCopyCases unit: the case of `table` of `group`.
#define GLIM_TABLE_COPY_CASE(group, table) \
    cases.push_back(CaseOf(#table, &group##Dictionary::table, collection.group()->table()));
