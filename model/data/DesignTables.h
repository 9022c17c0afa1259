#pragma once
// The catalogue of the synchronised design tables: each table's collection, name and record class,
// in the order each collection declares its tables. The table store and the dictionaries are driven
// by it rather than by code per table.
#include <memory>
#include <span>
#include <string_view>

#include "model/core/ClassRegistry.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark::Model {

struct DesignTable {
    std::string_view collection;  // "Card", "Skill", "Level", "System", "Item", "Daily", "Pvp"
    std::string_view name;        // the list name, e.g. "CardInfos"
    const ClassInfo* cls;         // its row class, e.g. GDCardInfo
    const TypeInfo* listType;     // a list of its rows, for the mapper and the merge: Ptr<List<Ptr<GDCardInfo>>>
};

std::span<const DesignTable> DesignTables();
// Null for a name that is no synchronised table.
const DesignTable* FindDesignTable(std::string_view name);
// Makes a design record by table name or by class name (the four unsynchronised records included).
const ClassRegistry& DesignRegistry();

}  // namespace Zentro::Glimmark::Model
