#pragma once
// What generic code (the JSON mapper, the copy helpers, the constants, the table store) knows of a
// record class: its properties in writing order with their declared types, lookup by name, and a
// factory. Descriptors are built by the record declaration (Record.h) on first use.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/SlotRef.h"
#include "model/core/Value.h"

namespace Zentro::Glimmark::Model {

class ObjectBase;
class ClassInfo;
class JsonData;
class Dictionary;
struct TypeInfo;

// Records have reference semantics: held by shared pointer, null is empty.
template <class T>
using Ptr = std::shared_ptr<T>;
using ObjectPtr = Ptr<ObjectBase>;

enum class TypeKind : uint8_t {
    Bag,         // a bag kind (an enumeration is stored as its integer)
    Record,      // Ptr<R>: a nested record, or an interface that records implement
    List,        // Ptr<L>: a list of values or records
    Dictionary,  // Ptr<Dictionary>: string keys, untyped values
    Json,        // Ptr<JsonData>: an untyped JSON value
};

// A property's or element's value as generic code moves it.
struct PropertyValue {
    Value value;                   // Bag
    ObjectPtr record;              // Record
    std::shared_ptr<void> object;  // List, Dictionary, Json: an object of type `type`
    const TypeInfo* type = nullptr;

    PropertyValue() = default;
    PropertyValue(Value v) : value(std::move(v)) {}
    bool IsNull() const { return value.IsNull() && !record && !object; }
};

// A declared type (of a property or of a list's elements).
struct TypeInfo {
    TypeKind kind;
    ValueKind bagKind = ValueKind::Absent;  // Bag
    bool isEnum = false;                    // Bag
    std::string_view name;                  // for messages

    // Record: the declared class (null for an interface, which cannot be made) and a type test.
    const ClassInfo* (*recordClass)() = nullptr;
    bool (*accepts)(const ObjectBase&) = nullptr;

    // List: element type and untyped list operations over an object of this type.
    const TypeInfo* element = nullptr;
    std::shared_ptr<void> (*create)() = nullptr;
    size_t (*size)(const void* list) = nullptr;
    PropertyValue (*at)(const void* list, size_t index) = nullptr;
    // Adds an element; an element of another type is ignored (false), as the untyped add does.
    bool (*add)(void* list, PropertyValue&& element) = nullptr;
    // Replaces the element at `index` (false, and nothing changed, for an element of another type).
    bool (*replace)(void* list, size_t index, PropertyValue&& element) = nullptr;
    // Drops the elements from `size` on.
    void (*truncate)(void* list, size_t size) = nullptr;
};

enum class PropertyStorage : uint8_t {
    Bag,       // kept in the property bag under its name; raises the change event
    Field,     // a plain member; no event
    Computed,  // read-only, computed by the class
};

struct PropertyInfo {
    std::string_view name;
    const TypeInfo* type;
    PropertyStorage storage;
    SlotPlace (*place)(ObjectBase&) = nullptr;            // Bag
    PropertyValue (*get)(const ObjectBase&) = nullptr;    // Field, Computed
    void (*set)(ObjectBase&, PropertyValue&&) = nullptr;  // Field; null when read-only

    bool CanWrite() const { return storage != PropertyStorage::Computed; }
    bool IsBag() const { return storage == PropertyStorage::Bag; }
    // A bag property's storage in `o`.
    SlotRef slot(ObjectBase& o) const { return SlotRef(o, place(o), name, type->bagKind); }
    // Reads the property (a missing bag entry reads as the zero of its kind, null for text).
    PropertyValue Get(const ObjectBase& o) const;
    // Writes through the property's own setter rules (bag: change test); a value of another kind
    // is an invalid-type error.
    void Set(ObjectBase& o, PropertyValue&& v) const;
};

namespace detail {
// The invalid-type error of a property write.
[[noreturn]] void FailPropertyWrite(const ObjectBase& o);
}  // namespace detail

// One declared property as a record class lists it in a constant table; the descriptor turns the
// table into PropertyInfo entries when it is built.
struct PropertyEntry {
    std::string_view name;  // empty: the end of the table
    const TypeInfo& (*type)() = nullptr;
    PropertyStorage storage = PropertyStorage::Bag;
    SlotPlace (*place)(ObjectBase&) = nullptr;
    PropertyValue (*get)(const ObjectBase&) = nullptr;
    void (*set)(ObjectBase&, PropertyValue&&) = nullptr;
};

class ClassInfo {
public:
    // The class `name` with the declared properties `own` (an entry with an empty name is skipped),
    // then the base's (without `tid` for a plain object); `kindTest` says whether an object is of the
    // C++ class.
    ClassInfo(std::string name, const ClassInfo* base, ObjectPtr (*factory)(), bool (*kindTest)(const ObjectBase&),
              bool keepsUnknownMembers, std::span<const PropertyEntry> own, bool plainObject = false);
    ClassInfo(ClassInfo&&) = default;

    std::string_view name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    // A new empty record of this class; null for a class that cannot be made.
    ObjectPtr Create() const { return factory_ ? factory_() : nullptr; }
    bool CanCreate() const { return factory_ != nullptr; }
    bool IsA(const ClassInfo& other) const {
        for (const ClassInfo* c = this; c; c = c->base_)
            if (c == &other) return true;
        return false;
    }
    // Whether the object is of this C++ class or derives from it, whatever its declared bases say.
    bool IsKindOf(const ObjectBase& o) const { return kindTest_ && kindTest_(o); }
    // Whether unknown JSON members are kept as extension values (design records).
    bool keepsUnknownMembers() const { return keepsUnknownMembers_; }

    // Own properties first in declaration order, then the base's, up to the root.
    std::span<const PropertyInfo> properties() const { return properties_; }
    const PropertyInfo* Find(std::string_view name) const;
    int32_t IndexOf(std::string_view name) const;

private:
    void Index();

    std::string name_;
    const ClassInfo* base_;
    ObjectPtr (*factory_)();
    bool (*kindTest_)(const ObjectBase&) = nullptr;
    bool keepsUnknownMembers_ = false;
    std::vector<PropertyInfo> properties_;
    // Open addressing over properties_ indices (-1 empty), sized to a power of two.
    std::vector<int16_t> index_;
};

}  // namespace Zentro::Glimmark::Model
