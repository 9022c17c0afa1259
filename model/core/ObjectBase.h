#pragma once
// Base of every record: a property bag from name to tagged value, the record id `tid`, extension
// values and the change event. Declared properties keep their bag entry in typed storage of the
// record (see Record.h, SlotRef.h); keys that are no declared property go to a small overflow list,
// so the bag keeps the meaning of a name-to-value dictionary.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "model/core/ChangeEvents.h"
#include "model/core/Event.h"
#include "model/core/OrderedMap.h"
#include "model/core/Reflection.h"
#include "model/core/Value.h"

namespace Zentro::Glimmark::Model {

namespace detail {
template <class X>
struct Excluding;
}  // namespace detail

// Extension values: JSON members a design record's class does not declare.
using ExtDictionary = OrderedMap<Value>;

class ObjectBase {
public:
    using PropertyChangedEvent = Event<const ObjectBase&, const ModelPropertyChangedEventArgs&>;
    using ModelPropertyChangedEventHandler = PropertyChangedEvent::Handler;

    ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    virtual ~ObjectBase();

    static const ClassInfo& StaticClass();
    // The runtime class (a list of GDItemInfo may hold a subclass).
    virtual const ClassInfo& GetClass() const { return StaticClass(); }

    int32_t tid() const { return tid_; }
    void tid(int32_t v) { tid_ = v; }

    // Subscribers of the change event; created on first use.
    PropertyChangedEvent& PropertyChanged();

    // Typed bag access by key (declared properties use their slots directly).
    template <class T>
    T _GP(std::string_view key) const {
        return Intenal_GP(key, BagKindOf<T>::kind).template As<T>();
    }
    template <class T>
    void _SP(std::string_view key, const T& value) {
        Value old = checkNotifyChanged(key) ? Intenal_GP(key, BagKindOf<T>::kind) : Value();
        Intenal_SP(key, Value(value), old);
    }
    // The stored value of the key, or the zero of `type` when the bag has no such key.
    Value Intenal_GP(std::string_view key, ValueKind type) const;
    // Stores the value (adding the entry when missing), then runs the change test.
    void Intenal_SP(std::string_view key, Value value, const Value& oldValue);

    static Value GetDefault(ValueKind type) { return DefaultOf(type); }
    static bool checkPropertyType(const TypeInfo& type) { return type.kind == TypeKind::Bag; }
    bool checkNotifyChanged(std::string_view key) const;
    void checkPropertyChanged(std::string_view key, const Value& oldValue, const Value& newValue);

    // By-name access of the copy helpers: bag kinds go to the bag entry of that name directly.
    PropertyValue GetProperty(std::string_view name, const TypeInfo& type) const;
    void SetProperty(std::string_view name, const TypeInfo& type, PropertyValue value, const Value& oldValue);

    void OnPropertyChanged(std::string_view name, const Value& oldValue, const Value& newValue);
    void OnPropertyChanged(const ModelPropertyChangedEventArgs& e);

    // -1 when this tid is smaller, 1 otherwise (equal tids too), 0 for null. Not a strict weak
    // ordering: sort records with std::stable_sort on tid instead.
    int32_t CompareTo(const ObjectBase* other) const;

    // The extension dictionary (never null; created on first use).
    ExtDictionary& GetExtDic();
    // The same without creating it.
    const ExtDictionary* FindExtDic() const;
    // Shares the given dictionary.
    void SetExtDic(std::shared_ptr<ExtDictionary> dic);
    // The dictionary to share with another record; null when this record has none.
    std::shared_ptr<ExtDictionary> ShareExtDic() const;

protected:
    // Writes a declared property's slot with the change test (the old value read only when watched).
    void WriteSlot(SlotRef slot, Value value);

    // A declared scalar: its stored bytes when they hold the declared kind (`state`).
    template <class T, class S>
    T GetSlot_(const S& stored, ValueKind state, std::string_view name) const {
        if (state == BagKindOf<T>::kind) return static_cast<T>(stored);
        if (state == ValueKind::Absent) return T{};
        return OtherSlotValue(name, state).template As<T>();
    }
    // A declared text, kept as a Value.
    template <class T>
    T GetSlot_(const Value& slot) const {
        if (slot.IsAbsent()) return T{};
        return slot.template As<T>();
    }
    template <class T, class S>
    void SetSlot_(S& stored, ValueKind& state, std::string_view name, const T& value) {
        // Without extras no one watches and no value of another kind is held elsewhere.
        if (!extras_.load(std::memory_order_acquire)) {
            stored = static_cast<S>(value);
            state = BagKindOf<T>::kind;
            return;
        }
        WriteSlot(SlotRef(*this, {&stored, &state}, name, BagKindOf<T>::kind), Value(value));
    }
    template <class T>
    void SetSlot_(Value& slot, std::string_view name, const T& value) {
        if (!extras_.load(std::memory_order_acquire)) {
            slot.AssignText(value);
            return;
        }
        WriteSlot(SlotRef(*this, {&slot, nullptr}, name, BagKindOf<T>::kind), Value(value));
    }

private:
    friend struct PropertyInfo;
    friend class SlotRef;
    template <class>
    friend struct ClassBuilder;
    using Super = void;
    static constexpr bool kAbstract_ = false;
    static constexpr bool kPlainObject_ = false;
    template <class X_>
    requires(!std::is_same_v<X_, ObjectBase>) friend ObjectBase* NearestRecordProbe_(ObjectBase*,
                                                                                     detail::Excluding<X_>) {
        return nullptr;
    }
    template <class B>
    static std::span<const PropertyEntry> DescribeProperties_() {
        static constexpr PropertyEntry kProperties[] = {B::template Field<int32_t, &ObjectBase::tid_>("tid")};
        return kProperties;
    }
    struct Extras;
    Extras* EnsureExtras();
    // The declared bag property of that name; null for none.
    const PropertyInfo* FindBag(std::string_view key) const;
    // A scalar slot's value that is neither absent nor of the declared kind.
    Value OtherSlotValue(std::string_view name, ValueKind state) const;
    // Values of another kind than declared that scalar slots hold, by property name.
    const Value* FindForeign(std::string_view name) const;
    void SetForeign(std::string_view name, Value value);
    void DropForeign(std::string_view name);
    // The root level of a storage copy: `tid` and the slots' values of other kinds.
    static void CopyRootStorage(ObjectBase& to, const ObjectBase& from) {
        to.tid_ = from.tid_;
        if (from.extras_.load(std::memory_order_acquire) || to.extras_.load(std::memory_order_acquire))
            CopyForeign(to, from);
    }
    static void CopyForeign(ObjectBase& to, const ObjectBase& from);
    // The root level of a storage comparison: `tid` and the slots' values of other kinds.
    static bool SameRootStorage(const ObjectBase& a, const ObjectBase& b) {
        if (a.tid_ != b.tid_) return false;
        if (!a.extras_.load(std::memory_order_acquire) && !b.extras_.load(std::memory_order_acquire)) return true;
        return SameForeign(a, b);
    }
    static bool SameForeign(const ObjectBase& a, const ObjectBase& b);

    // Event, overflow entries and extension values, allocated only when a record needs one of them.
    std::atomic<Extras*> extras_{nullptr};
    int32_t tid_ = 0;
};

}  // namespace Zentro::Glimmark::Model
