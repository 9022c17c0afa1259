#pragma once
// The declared-type descriptor of each C++ type a record property may have, and the boxing of its
// values into the generic PropertyValue.
#include <memory>
#include <type_traits>
#include <vector>

#include "model/core/ObjectBase.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark::Model {

// Lists the mapper can fill and walk; specialised for each list type.
template <class L>
struct ListTraits;

template <class E>
struct ListTraits<std::vector<E>> {
    using Element = E;
    static size_t Size(const std::vector<E>& l) { return l.size(); }
    static const E& At(const std::vector<E>& l, size_t i) { return l[i]; }
    static void Add(std::vector<E>& l, E&& e) { l.push_back(std::move(e)); }
    static void Set(std::vector<E>& l, size_t i, E&& e) { l[i] = std::move(e); }
    static void Truncate(std::vector<E>& l, size_t size) {
        while (l.size() > size) l.pop_back();
    }
};

// Plain lists of envelopes and payloads (the account's lists are ObservableCollections).
template <class E>
using List = std::vector<E>;

template <class X>
concept ListType = requires {
    typename ListTraits<X>::Element;
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {
template <class T>
struct IsPtr : std::false_type {};
template <class X>
struct IsPtr<std::shared_ptr<X>> : std::true_type {
    using Pointee = X;
};
}  // namespace detail

template <class T>
concept PropertyType = BagType<T> || detail::IsPtr<T>::value;

template <class T>
struct Boxing;

template <BagType T>
struct Boxing<T> {
    static PropertyValue Box(const T& v) { return PropertyValue(Value(v)); }
    static bool Unbox(PropertyValue&& p, T& out) {
        if (p.value.kind() != BagKindOf<T>::kind) {
            if constexpr (std::is_same_v<T, std::string>) {
                if (p.value.IsNull()) {
                    out.clear();
                    return true;
                }
            }
            return false;
        }
        out = p.value.template As<T>();
        return true;
    }
};

template <class X>
struct Boxing<std::shared_ptr<X>> {
    static constexpr bool kIsRecord = !ListType<X> && !std::is_same_v<X, Dictionary> && !std::is_same_v<X, JsonData>;

    static PropertyValue Box(const std::shared_ptr<X>& v) {
        PropertyValue p;
        if constexpr (kIsRecord) {
            if constexpr (std::is_base_of_v<ObjectBase, X>)
                p.record = v;
            else
                p.record = std::dynamic_pointer_cast<ObjectBase>(v);
        } else {
            p.object = v;
            if (v) p.type = &TypeOf<std::shared_ptr<X>>();
        }
        return p;
    }
    static bool Unbox(PropertyValue&& p, std::shared_ptr<X>& out) {
        if constexpr (kIsRecord) {
            if (!p.record) {
                out = nullptr;
                return p.value.IsNull();
            }
            if constexpr (std::is_base_of_v<ObjectBase, X>) {
                if (!p.record->GetClass().IsA(X::StaticClass())) return false;
                out = std::static_pointer_cast<X>(std::move(p.record));
                return true;
            } else {
                out = std::dynamic_pointer_cast<X>(std::move(p.record));
                return out != nullptr;
            }
        } else {
            if (!p.object) {
                out = nullptr;
                return p.value.IsNull();
            }
            if (p.type != &TypeOf<std::shared_ptr<X>>()) return false;
            out = std::static_pointer_cast<X>(std::move(p.object));
            return true;
        }
    }
};

namespace detail {
// The untyped list operations of a list type.
template <class X>
struct ListOps {
    using E = typename ListTraits<X>::Element;
    static std::shared_ptr<void> Create() { return std::make_shared<X>(); }
    static size_t Size(const void* l) { return ListTraits<X>::Size(*static_cast<const X*>(l)); }
    static PropertyValue At(const void* l, size_t i) {
        return Boxing<E>::Box(ListTraits<X>::At(*static_cast<const X*>(l), i));
    }
    static bool Add(void* l, PropertyValue&& v) {
        E e{};
        if (!Boxing<E>::Unbox(std::move(v), e)) return false;
        ListTraits<X>::Add(*static_cast<X*>(l), std::move(e));
        return true;
    }
    static bool Replace(void* l, size_t i, PropertyValue&& v) {
        E e{};
        if (!Boxing<E>::Unbox(std::move(v), e)) return false;
        ListTraits<X>::Set(*static_cast<X*>(l), i, std::move(e));
        return true;
    }
    static void Truncate(void* l, size_t size) { ListTraits<X>::Truncate(*static_cast<X*>(l), size); }
};

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo t{};
    if constexpr (BagType<T>) {
        t.kind = TypeKind::Bag;
        t.bagKind = BagKindOf<T>::kind;
        t.isEnum = std::is_enum_v<T>;
        t.name = ValueKindName(t.bagKind);
    } else {
        using X = typename IsPtr<T>::Pointee;
        if constexpr (ListType<X>) {
            using Ops = ListOps<X>;
            t.kind = TypeKind::List;
            t.name = "List";
            t.element = &TypeOf<typename ListTraits<X>::Element>();
            t.create = &Ops::Create;
            t.size = &Ops::Size;
            t.at = &Ops::At;
            t.add = &Ops::Add;
            t.replace = &Ops::Replace;
            t.truncate = &Ops::Truncate;
        } else if constexpr (std::is_same_v<X, Dictionary>) {
            t.kind = TypeKind::Dictionary;
            t.name = "Dictionary";
        } else if constexpr (std::is_same_v<X, JsonData>) {
            t.kind = TypeKind::Json;
            t.name = "JsonData";
        } else {
            t.kind = TypeKind::Record;
            if constexpr (std::is_base_of_v<ObjectBase, X>) {
                t.recordClass = []() -> const ClassInfo* { return &X::StaticClass(); };
                t.accepts = [](const ObjectBase& o) { return o.GetClass().IsA(X::StaticClass()); };
                t.name = "Record";
            } else {
                t.accepts = [](const ObjectBase& o) { return dynamic_cast<const X*>(&o) != nullptr; };
                t.name = "Interface";
            }
        }
    }
    return t;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static_assert(PropertyType<T>,
                  "a property is a bag kind or a shared pointer to a record, list, Dictionary or JsonData");
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

}  // namespace Zentro::Glimmark::Model
