#pragma once
// A declared bag property of one record, read and written as a Value. A record keeps a declared
// scalar in the bytes of its C++ type, with the kind it holds in a byte beside it (absent, null or
// the declared kind); a text property keeps a whole Value, which holds any kind. A scalar property
// given a value of another kind keeps it in the record's extras, so the bag still stores whatever
// is written to it.
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/core/Value.h"

namespace Zentro::Glimmark::Model {

class ObjectBase;

namespace detail {
// The state byte of a scalar slot whose value of another kind lives in the record's extras.
inline constexpr ValueKind kForeignKind = static_cast<ValueKind>(0x0f);
}  // namespace detail

// Where one record keeps a declared bag property: `data` is a Value when `state` is null (text
// properties), else the bytes of the declared scalar.
struct SlotPlace {
    void* data;
    ValueKind* state;
};

class SlotRef {
public:
    SlotRef(ObjectBase& owner, SlotPlace place, std::string_view name, ValueKind declared) noexcept
        : owner_(&owner), place_(place), name_(name), declared_(declared) {}

    bool IsAbsent() const noexcept { return place_.state ? *place_.state == ValueKind::Absent : AsValue().IsAbsent(); }
    // The stored value; Absent when the bag has no entry.
    Value Get() const {
        if (!place_.state) return AsValue();
        const ValueKind k = *place_.state;
        if (k == declared_) return Value::FromScalar(k, place_.data);
        return Other(k);
    }
    operator Value() const { return Get(); }
    // The stored value without a copy where the slot is a Value (texts); a scalar is read into `scratch`.
    const Value& Peek(Value& scratch) const {
        if (!place_.state) return AsValue();
        if (*place_.state == declared_)
            scratch.AssignScalar(declared_, place_.data);
        else
            scratch = Other(*place_.state);
        return scratch;
    }

    // Stores any value, as the bag does.
    void Set(Value v) {
        if (!place_.state) {
            AsValue() = std::move(v);
            return;
        }
        const ValueKind k = v.kind();
        if (k == declared_ && *place_.state != detail::kForeignKind) {
            v.StoreScalar(place_.data);
            *place_.state = k;
            return;
        }
        SetOther(std::move(v));
    }
    SlotRef& operator=(const Value& v) {
        Set(v);
        return *this;
    }
    SlotRef& operator=(Value&& v) {
        Set(std::move(v));
        return *this;
    }
    // Copies the other slot's value (a reference to a slot is never rebound).
    SlotRef& operator=(const SlotRef& other) {
        if (place_.state && other.place_.state && declared_ == other.declared_ && *other.place_.state == declared_ &&
            *place_.state != detail::kForeignKind) {
            Value::CopyScalar(place_.data, other.place_.data, Value::ScalarSize(declared_));
            *place_.state = declared_;
            return *this;
        }
        Set(other.Get());
        return *this;
    }

    // The reader's and writer's ways on a place, without a reference built:
    // the Value of a text property (null for a scalar one),
    static Value* ValueSlot(SlotPlace at) noexcept { return at.state ? nullptr : static_cast<Value*>(at.data); }
    // the bytes of a scalar of the declared kind held in place (null for anything else: a text
    // property, no value, null, another kind),
    static const void* DeclaredBytes(SlotPlace at, ValueKind declared) noexcept {
        return at.state && *at.state == declared ? at.data : nullptr;
    }
    // and a store of a scalar of the declared kind into a scalar property (false, nothing done,
    // where the property holds a value of another kind, which the general way must drop).
    template <class T>
    requires(BagType<T> && !std::is_same_v<T, std::string> && !std::is_enum_v<T>) static bool StoreDeclared(
        SlotPlace at, T v) noexcept {
        if (*at.state == detail::kForeignKind) return false;
        std::memcpy(at.data, &v, sizeof v);
        *at.state = BagKindOf<T>::kind;
        return true;
    }

    std::string_view name() const noexcept { return name_; }
    ValueKind declared() const noexcept { return declared_; }

private:
    Value& AsValue() const noexcept { return *static_cast<Value*>(place_.data); }
    Value Other(ValueKind state) const;
    void SetOther(Value v);

    ObjectBase* owner_;
    SlotPlace place_;
    std::string_view name_;
    ValueKind declared_;
};

}  // namespace Zentro::Glimmark::Model
