#include "model/data/CollectionBase.h"

#include "model/core/Errors.h"
#include "model/data/DesignTables.h"

namespace Zentro::Glimmark::Model {

namespace {
bool IsTableList(const PropertyInfo& p) { return p.type->kind == TypeKind::List && p.CanWrite(); }

// The property of a table of this collection, or an argument error.
const PropertyInfo& TableProperty(const ClassInfo& cls, std::string_view name) {
    const PropertyInfo* p = cls.Find(name);
    if (!p || !IsTableList(*p)) throw ArgumentError("No table " + std::string(name) + " in " + std::string(cls.name()), "propertyName");
    return *p;
}

const DesignTable& Table(std::string_view name) {
    const DesignTable* t = FindDesignTable(name);
    if (!t) throw ArgumentError("No design table " + std::string(name), "propertyName");
    return *t;
}
}  // namespace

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
    merged.object = table.merge(p.Get(*this).object, sourceList);
    merged.type = table.listType;
    p.Set(*this, std::move(merged));
}

void CollectionBase::OrderList(std::string_view propertyName) {
    const PropertyInfo& p = TableProperty(GetClass(), propertyName);
    if (std::shared_ptr<void> list = p.Get(*this).object) Table(propertyName).order(list.get());
}

}  // namespace Zentro::Glimmark::Model
