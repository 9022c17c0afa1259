#pragma once
// Base of the seven collections of the table store: one list property per design table of its group,
// named as the table. Merging, the list of missing tables and sorting are driven by the class
// descriptor and the table catalogue, not by code per table.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/core/DeepCopyHelper.h"
#include "model/core/Record.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class CollectionBase : public ObjectBase {
#define CollectionBase_PROPERTIES(PROP, FIELD, GETTER)
    GLIM_RECORD(CollectionBase, ObjectBase, CollectionBase_PROPERTIES)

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

// The merge of one table, typed by its row class (the catalogue keeps one instance per table).
// Returns the list to store. Rows match by tid, each incoming row the first stored row that has it;
// the rows are indexed once, so a merge is linear in the rows of both lists. Null rows are dropped.
template <class Row>
std::shared_ptr<void> MergeTableRows(std::shared_ptr<void> storedList, std::shared_ptr<void> incomingList) {
    using Rows = List<Ptr<Row>>;
    auto incoming = std::static_pointer_cast<Rows>(std::move(incomingList));
    if (!storedList) {
        // The incoming list object itself becomes the stored list, without its deleted rows.
        std::erase_if(*incoming, [](const Ptr<Row>& r) { return !r || r->isDelete() == 1; });
        return incoming;
    }
    auto stored = std::static_pointer_cast<Rows>(std::move(storedList));
    Rows& rows = *stored;

    // Stored rows sharing a tid form a chain in list order; the head is the first live one.
    struct Chain {
        int32_t head = -1, tail = -1;
    };
    std::unordered_map<int32_t, Chain> byTid;
    byTid.reserve(rows.size() + incoming->size());
    std::vector<int32_t> next;
    next.reserve(rows.size() + incoming->size());
    auto index = [&](size_t i) {
        next.push_back(-1);
        Chain& c = byTid[rows[i]->tid()];
        if (c.head < 0) c.head = static_cast<int32_t>(i);
        else next[static_cast<size_t>(c.tail)] = static_cast<int32_t>(i);
        c.tail = static_cast<int32_t>(i);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]) index(i);
        else next.push_back(-1);
    }

    std::vector<bool> removed(rows.size(), false);
    bool anyRemoved = false;
    for (Ptr<Row>& row : *incoming) {
        if (!row) continue;
        auto found = byTid.find(row->tid());
        if (found == byTid.end() || found->second.head < 0) {
            if (row->isDelete() == 1) continue;
            rows.push_back(row);
            removed.push_back(false);
            index(rows.size() - 1);
            continue;
        }
        Chain& chain = found->second;
        const auto at = static_cast<size_t>(chain.head);
        if (row->isDelete() == 1) {
            removed[at] = true;
            anyRemoved = true;
            chain.head = next[at];
            if (chain.head < 0) chain.tail = -1;
        } else {
            DeepCopyHelper::Copy(rows[at].get(), row.get());
            // Columns this client does not know follow the newest row.
            rows[at]->SetExtDic(row->ShareExtDic());
        }
    }
    if (anyRemoved) {
        size_t out = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (!removed[i]) rows[out++] = std::move(rows[i]);
        rows.resize(out);
    }
    return stored;
}

// Sorts rows by ascending tid; equal tids keep their order.
template <class Row>
void OrderTableRows(void* list) {
    auto& rows = *static_cast<List<Ptr<Row>>*>(list);
    std::ranges::stable_sort(rows, [](const Ptr<Row>& a, const Ptr<Row>& b) {
        return (a ? a->tid() : 0) < (b ? b->tid() : 0);
    });
}

}  // namespace Zentro::Glimmark::Model
