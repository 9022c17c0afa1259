#pragma once
// Base of the seven collections of the table store: one list property per design table of its group,
// named as the table. Merging, the list of missing tables and sorting are driven by the class
// descriptor and the table catalogue, not by code per table.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/Record.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class CollectionBase : public ObjectBase {
#define CollectionBase_PROPERTIES(PROP, FIELD, GETTER)
    GLIM_RECORD(CollectionBase, ObjectBase, CollectionBase_PROPERTIES)
    GLIM_PLAIN_OBJECT

public:
    // Whether the collection has a property of exactly this name.
    bool checkHasProperty(std::string_view name) const;
    // The tables held without a list, each named without its last character ("CardInfos" gives
    // "CardInfo"), in property order. An empty list held is not named.
    std::vector<std::string> GetEmptyList() const;
    // Merges an update's rows of the table `propertyName` into the stored list. A null update leaves
    // the stored list alone. A name that is no table of this collection is an argument error.
    void MergeListByType(std::string_view propertyName, const std::shared_ptr<void>& sourceList);
    // Sorts a held list by ascending tid, equal tids keeping their order.
    void OrderList(std::string_view propertyName);
    // The row classes of the collection's tables, in property order.
    std::vector<const ClassInfo*> getTypeList() const;
};

// The merge of one table's rows, over the untyped operations of its list type `listType`. Returns
// the list to store. Rows match by tid, each incoming row the first stored row that has it; the rows
// are indexed once, so a merge is linear in the rows of both lists. Null rows are dropped.
std::shared_ptr<void> MergeTableRows(const TypeInfo& listType, std::shared_ptr<void> storedList,
                                     std::shared_ptr<void> incomingList);
// Sorts rows by ascending tid; equal tids keep their order.
void OrderTableRows(const TypeInfo& listType, void* list);

}  // namespace Zentro::Glimmark::Model
