#include "model/core/Reflection.h"

#include <utility>

#include "model/core/Errors.h"
#include "model/core/ObjectBase.h"

namespace Zentro::Glimmark::Model {

void detail::FailPropertyWrite(const ObjectBase& o) {
    throw InvalidCastError("Specified cast is not valid: a value of another type written to a property of " +
                           std::string(o.GetClass().name()));
}

namespace {
uint32_t HashName(std::string_view s) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

ClassInfo::ClassInfo(std::string name, const ClassInfo* base, ObjectPtr (*factory)(),
                     bool (*kindTest)(const ObjectBase&), bool keepsUnknownMembers, std::span<const PropertyEntry> own,
                     bool plainObject)
    : name_(std::move(name)),
      base_(base),
      factory_(factory),
      kindTest_(kindTest),
      keepsUnknownMembers_(keepsUnknownMembers || (base && base->keepsUnknownMembers_)) {
    for (const PropertyEntry& e : own) {
        if (e.name.empty()) continue;
        PropertyInfo p{e.name, &e.type(), e.storage};
        p.place = e.place;
        p.get = e.get;
        p.set = e.set;
        properties_.push_back(p);
    }
    // A property redeclared by a subclass is listed once, at the subclass's position.
    if (base_)
        for (const PropertyInfo& p : base_->properties_)
            if (IndexOf(p.name) < 0 && !(plainObject && p.name == "tid")) properties_.push_back(p);
    Index();
}

void ClassInfo::Index() {
    size_t capacity = 8;
    while (capacity < properties_.size() * 2) capacity *= 2;
    index_.assign(capacity, -1);
    for (size_t i = 0; i < properties_.size(); ++i) {
        size_t mask = capacity - 1, at = HashName(properties_[i].name) & mask;
        while (index_[at] >= 0) at = (at + 1) & mask;
        index_[at] = static_cast<int16_t>(i);
    }
}

int32_t ClassInfo::IndexOf(std::string_view name) const {
    if (index_.empty()) {  // while building
        for (size_t i = 0; i < properties_.size(); ++i)
            if (properties_[i].name == name) return static_cast<int32_t>(i);
        return -1;
    }
    size_t mask = index_.size() - 1;
    for (size_t at = HashName(name) & mask;; at = (at + 1) & mask) {
        int16_t i = index_[at];
        if (i < 0) return -1;
        if (properties_[static_cast<size_t>(i)].name == name) return i;
    }
}

const PropertyInfo* ClassInfo::Find(std::string_view name) const {
    int32_t i = IndexOf(name);
    return i < 0 ? nullptr : &properties_[static_cast<size_t>(i)];
}

PropertyValue PropertyInfo::Get(const ObjectBase& o) const {
    if (storage == PropertyStorage::Bag) {
        const SlotRef s = slot(const_cast<ObjectBase&>(o));
        return PropertyValue(s.IsAbsent() ? DefaultOf(type->bagKind) : s.Get());
    }
    return get(o);
}

void PropertyInfo::Set(ObjectBase& o, PropertyValue&& v) const {
    if (storage == PropertyStorage::Bag) {
        ValueKind k = v.value.kind();
        bool nullText = type->bagKind == ValueKind::Text && v.value.IsNull() && !v.record && !v.object;
        if (k != type->bagKind && !nullText)
            throw InvalidCastError("Specified cast is not valid: a " + std::string(ValueKindName(k)) +
                                   " value written to " + std::string(name));
        o.WriteSlot(slot(o), nullText ? Value::Null() : std::move(v.value));
        return;
    }
    if (set) set(o, std::move(v));
}

}  // namespace Zentro::Glimmark::Model
