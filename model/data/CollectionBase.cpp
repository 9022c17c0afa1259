#include "model/data/CollectionBase.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "model/core/DeepCopyHelper.h"
#include "model/core/Errors.h"
#include "model/core/KeyHash.h"
#include "model/core/ModelBase.h"
#include "model/data/DesignTables.h"

namespace Zentro::Glimmark::Model {

namespace {
bool IsTableList(const PropertyInfo& p) { return p.type->kind == TypeKind::List && p.CanWrite(); }

// The property of a table of this collection, or an argument error.
const PropertyInfo& TableProperty(const ClassInfo& cls, std::string_view name) {
    const PropertyInfo* p = cls.Find(name);
    if (!p || !IsTableList(*p))
        throw ArgumentError("No table " + std::string(name) + " in " + std::string(cls.name()), "propertyName");
    return *p;
}

const DesignTable& Table(std::string_view name) {
    const DesignTable* t = FindDesignTable(name);
    if (!t) throw ArgumentError("No design table " + std::string(name), "propertyName");
    return *t;
}
}  // namespace

namespace {
// A design table's list seen through its untyped operations; its rows are ModelBase records.
class TableRows {
public:
    TableRows(const TypeInfo& type, void* list) : type_(type), list_(list) {}
    size_t size() const { return type_.size(list_); }
    ObjectPtr at(size_t i) const { return type_.at(list_, i).record; }
    void add(ObjectPtr row) { type_.add(list_, Row(std::move(row))); }
    void replace(size_t i, ObjectPtr row) { type_.replace(list_, i, Row(std::move(row))); }
    void truncate(size_t n) { type_.truncate(list_, n); }

    static const ModelBase& Model(const ObjectPtr& row) { return static_cast<const ModelBase&>(*row); }
    static bool IsDeleted(const ObjectPtr& row) { return Model(row).isDelete() == 1; }

private:
    static PropertyValue Row(ObjectPtr row) {
        PropertyValue v;
        v.record = std::move(row);
        return v;
    }
    const TypeInfo& type_;
    void* list_;
};

const TypeInfo& CheckTableList(const TypeInfo& listType) {
    const ClassInfo* row = listType.kind == TypeKind::List && listType.element->kind == TypeKind::Record
                               ? listType.element->recordClass()
                               : nullptr;
    if (!row || !row->IsA(ModelBase::StaticClass()))
        throw ArgumentError("A design table is a list of records", "listType");
    return listType;
}
}  // namespace

std::shared_ptr<void> MergeTableRows(const TypeInfo& listType, std::shared_ptr<void> storedList,
                                     std::shared_ptr<void> incomingList) {
    CheckTableList(listType);
    TableRows incoming(listType, incomingList.get());
    const size_t incomingCount = incoming.size();
    if (!storedList) {
        // The incoming list object itself becomes the stored list, without its deleted rows.
        size_t out = 0;
        for (size_t i = 0; i < incomingCount; ++i) {
            ObjectPtr row = incoming.at(i);
            if (!row || TableRows::IsDeleted(row)) continue;
            if (out != i) incoming.replace(out, std::move(row));
            ++out;
        }
        incoming.truncate(out);
        return incomingList;
    }
    TableRows rows(listType, storedList.get());
    const size_t storedCount = rows.size();

    // The stored rows, read once; rows added by the merge join them.
    std::vector<ObjectPtr> held;
    held.reserve(storedCount + incomingCount);
    for (size_t i = 0; i < storedCount; ++i) held.push_back(rows.at(i));

    // Stored rows sharing a tid form a chain in list order; the head is the first live one.
    struct Chain {
        int32_t head = -1, tail = -1;
    };
    std::unordered_map<int32_t, Chain, KeyHasher> byTid;  // seeded: crafted ids cannot collide
    byTid.reserve(storedCount + incomingCount);
    std::vector<int32_t> next;
    next.reserve(storedCount + incomingCount);
    auto index = [&](size_t i) {
        next.push_back(-1);
        Chain& c = byTid[held[i]->tid()];
        if (c.head < 0)
            c.head = static_cast<int32_t>(i);
        else
            next[static_cast<size_t>(c.tail)] = static_cast<int32_t>(i);
        c.tail = static_cast<int32_t>(i);
    };
    for (size_t i = 0; i < storedCount; ++i) {
        if (held[i])
            index(i);
        else
            next.push_back(-1);
    }

    std::vector<bool> removed(storedCount, false);
    bool anyRemoved = false;
    for (size_t k = 0; k < incomingCount; ++k) {
        ObjectPtr row = incoming.at(k);
        if (!row) continue;
        auto found = byTid.find(row->tid());
        if (found == byTid.end() || found->second.head < 0) {
            if (TableRows::IsDeleted(row)) continue;
            rows.add(row);
            held.push_back(std::move(row));
            removed.push_back(false);
            index(held.size() - 1);
            continue;
        }
        Chain& chain = found->second;
        const auto at = static_cast<size_t>(chain.head);
        if (TableRows::IsDeleted(row)) {
            removed[at] = true;
            anyRemoved = true;
            chain.head = next[at];
            if (chain.head < 0) chain.tail = -1;
        } else {
            DeepCopyHelper::Copy(held[at].get(), row.get());
            // Columns this client does not know follow the newest row.
            held[at]->SetExtDic(row->ShareExtDic());
        }
    }
    if (anyRemoved) {
        size_t out = 0;
        for (size_t i = 0; i < held.size(); ++i) {
            if (removed[i]) continue;
            if (out != i) rows.replace(out, std::move(held[i]));
            ++out;
        }
        rows.truncate(out);
    }
    return storedList;
}

void OrderTableRows(const TypeInfo& listType, void* list) {
    CheckTableList(listType);
    TableRows rows(listType, list);
    std::vector<ObjectPtr> held(rows.size());
    std::vector<std::pair<int32_t, size_t>> keys(held.size());
    bool sorted = true;
    for (size_t i = 0; i < held.size(); ++i) {
        held[i] = rows.at(i);
        keys[i] = {held[i] ? held[i]->tid() : 0, i};
        if (i > 0 && keys[i].first < keys[i - 1].first) sorted = false;
    }
    if (sorted) return;
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keys.size(); ++i) rows.replace(i, std::move(held[keys[i].second]));
}

bool CollectionBase::checkHasProperty(std::string_view name) const { return GetClass().Find(name) != nullptr; }

std::vector<std::string> CollectionBase::GetEmptyList() const {
    std::vector<std::string> names;
    for (const PropertyInfo& p : GetClass().properties()) {
        if (!IsTableList(p) || p.Get(*this).object) continue;
        names.emplace_back(p.name.substr(0, p.name.size() - 1));
    }
    return names;
}

std::vector<const ClassInfo*> CollectionBase::getTypeList() const {
    std::vector<const ClassInfo*> types;
    for (const PropertyInfo& p : GetClass().properties())
        if (IsTableList(p)) types.push_back(Table(p.name).cls);
    return types;
}

void CollectionBase::MergeListByType(std::string_view propertyName, const std::shared_ptr<void>& sourceList) {
    const PropertyInfo& p = TableProperty(GetClass(), propertyName);
    const DesignTable& table = Table(propertyName);
    if (!sourceList) return;
    PropertyValue merged;
    merged.object = MergeTableRows(*table.listType, p.Get(*this).object, sourceList);
    merged.type = table.listType;
    p.Set(*this, std::move(merged));
}

void CollectionBase::OrderList(std::string_view propertyName) {
    const PropertyInfo& p = TableProperty(GetClass(), propertyName);
    if (std::shared_ptr<void> list = p.Get(*this).object) OrderTableRows(*Table(propertyName).listType, list.get());
}

}  // namespace Zentro::Glimmark::Model
