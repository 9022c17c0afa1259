#pragma once
// The tagged value of the property bag: one of the bag kinds, null, or "no entry".
// 16 bytes: texts up to 14 bytes live inline, longer ones in one exact-size heap block,
// so a bag slot costs no map node and no string object.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/core/Errors.h"

namespace Zentro::Glimmark::Model {

enum class ValueKind : uint8_t {
    Absent = 0,  // no bag entry; reads as the zero of the asked kind
    Null,
    Bool,
    Char,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Text,
};

const char* ValueKindName(ValueKind kind);

// The bag kind that stores T (an enumeration is stored as its underlying integer).
template <class T>
struct BagKindOf;
template <>
struct BagKindOf<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
};
template <>
struct BagKindOf<char16_t> {
    static constexpr ValueKind kind = ValueKind::Char;
};
template <>
struct BagKindOf<int16_t> {
    static constexpr ValueKind kind = ValueKind::Int16;
};
template <>
struct BagKindOf<uint16_t> {
    static constexpr ValueKind kind = ValueKind::UInt16;
};
template <>
struct BagKindOf<int32_t> {
    static constexpr ValueKind kind = ValueKind::Int32;
};
template <>
struct BagKindOf<uint32_t> {
    static constexpr ValueKind kind = ValueKind::UInt32;
};
template <>
struct BagKindOf<int64_t> {
    static constexpr ValueKind kind = ValueKind::Int64;
};
template <>
struct BagKindOf<uint64_t> {
    static constexpr ValueKind kind = ValueKind::UInt64;
};
template <>
struct BagKindOf<float> {
    static constexpr ValueKind kind = ValueKind::Single;
};
template <>
struct BagKindOf<double> {
    static constexpr ValueKind kind = ValueKind::Double;
};
template <>
struct BagKindOf<std::string> {
    static constexpr ValueKind kind = ValueKind::Text;
};
template <class T>
requires std::is_enum_v<T>
struct BagKindOf<T> : BagKindOf<std::underlying_type_t<T>> {
};

template <class T>
concept BagType = requires {
    BagKindOf<T>::kind;
};

class Value {
public:
    Value() noexcept { Clear(); }
    static Value Null() noexcept {
        Value v;
        v.SetKind(ValueKind::Null);
        return v;
    }
    Value(bool v) noexcept { SetScalar(ValueKind::Bool, v); }
    Value(char16_t v) noexcept { SetScalar(ValueKind::Char, v); }
    Value(int16_t v) noexcept { SetScalar(ValueKind::Int16, v); }
    Value(uint16_t v) noexcept { SetScalar(ValueKind::UInt16, v); }
    Value(int32_t v) noexcept { SetScalar(ValueKind::Int32, v); }
    Value(uint32_t v) noexcept { SetScalar(ValueKind::UInt32, v); }
    Value(int64_t v) noexcept { SetScalar(ValueKind::Int64, v); }
    Value(uint64_t v) noexcept { SetScalar(ValueKind::UInt64, v); }
    Value(float v) noexcept { SetScalar(ValueKind::Single, v); }
    Value(double v) noexcept { SetScalar(ValueKind::Double, v); }
    Value(std::string_view text) { SetText(text); }
    Value(const std::string& text) { SetText(text); }
    Value(const char* text) {
        if (text)
            SetText(text);
        else
            *this = Null();
    }
    template <class E>
    requires std::is_enum_v<E> Value(E e)
    noexcept : Value(static_cast<std::underlying_type_t<E>>(e)) {}

    Value(const Value& other) { CopyFrom(other); }
    Value(Value&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.Clear();
    }
    Value& operator=(const Value& other) {
        if (this != &other) {
            Release();
            CopyFrom(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(raw_, other.raw_, sizeof raw_);
            other.Clear();
        }
        return *this;
    }
    ~Value() { Release(); }

    // Replaces the content in place: nothing is built to be moved in, which a reader filling records
    // would pay for on every member.
    template <class T>
    requires(BagType<T> && !std::is_same_v<T, std::string> && !std::is_enum_v<T>) void Assign(T v) noexcept {
        Release();
        SetScalar(BagKindOf<T>::kind, v);
    }
    void AssignText(std::string_view text) {
        Release();
        Clear();
        SetText(text);
    }

    ValueKind kind() const noexcept { return static_cast<ValueKind>(raw_[kKindByte] & 0x0f); }
    bool IsAbsent() const noexcept { return kind() == ValueKind::Absent; }
    // Null and "no entry" both read as null.
    bool IsNull() const noexcept { return kind() <= ValueKind::Null; }
    bool IsText() const noexcept { return kind() == ValueKind::Text; }
    bool IsNumber() const noexcept { return kind() >= ValueKind::Char && kind() <= ValueKind::Double; }

    // Exact-kind reads; another kind is an invalid-type error.
    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(As<std::underlying_type_t<T>>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (IsNull()) return std::string();
            return std::string(text());
        } else {
            if (kind() != BagKindOf<T>::kind) ThrowCast(BagKindOf<T>::kind);
            T v;
            std::memcpy(&v, raw_, sizeof v);
            return v;
        }
    }
    // The text of a Text value (empty for any other kind).
    std::string_view text() const noexcept {
        if (!IsText()) return {};
        if (raw_[kKindByte] & kInlineFlag) return {reinterpret_cast<const char*>(raw_), raw_[kInlineLenByte]};
        const char* block = HeapBlock();
        uint32_t size;
        std::memcpy(&size, block, sizeof size);
        return {block + sizeof size, size};
    }

    // The bytes of a scalar kind (bool to double) as stored in place, sizeof of its C++ type; 0 for
    // the others. Records keep declared scalars in exactly that many bytes.
    static constexpr size_t ScalarSize(ValueKind kind) noexcept {
        switch (kind) {
            case ValueKind::Bool: return sizeof(bool);
            case ValueKind::Char:
            case ValueKind::Int16:
            case ValueKind::UInt16: return 2;
            case ValueKind::Int32:
            case ValueKind::UInt32:
            case ValueKind::Single: return 4;
            case ValueKind::Int64:
            case ValueKind::UInt64:
            case ValueKind::Double: return 8;
            default: return 0;
        }
    }
    // A scalar of `kind` from its stored bytes, and back (fixed-size copies, no call).
    static Value FromScalar(ValueKind kind, const void* bytes) noexcept {
        Value v;
        v.LoadScalar(kind, bytes);
        return v;
    }
    void AssignScalar(ValueKind kind, const void* bytes) noexcept {
        Release();
        LoadScalar(kind, bytes);
    }
    void StoreScalar(void* bytes) const noexcept { CopyScalar(bytes, raw_, ScalarSize(kind())); }
    // Where a scalar's bytes are (meaningless for texts).
    const void* ScalarBytes() const noexcept { return raw_; }
    static void CopyScalar(void* to, const void* from, size_t size) noexcept {
        switch (size) {
            case 1: std::memcpy(to, from, 1); break;
            case 2: std::memcpy(to, from, 2); break;
            case 4: std::memcpy(to, from, 4); break;
            case 8: std::memcpy(to, from, 8); break;
            default: break;
        }
    }

    // Numeric value widened to int64 / double, for change tests and conversions; 0 for non-numbers.
    int64_t ToInt64() const noexcept;
    uint64_t ToUInt64() const noexcept;
    double ToDouble() const noexcept;
    // This value converted to `kind` (numbers between numeric kinds, C-style); used where an old value
    // is compared in the kind of the new one.
    Value ConvertedTo(ValueKind kind) const;
    // Text form: numbers in invariant form, "True"/"False", the text itself, "" for null.
    std::string ToString() const;

    // Same kind and same content (texts ordinal).
    friend bool operator==(const Value& a, const Value& b) noexcept;

private:
    static constexpr size_t kInlineLenByte = 14;
    static constexpr size_t kKindByte = 15;
    static constexpr uint8_t kInlineFlag = 0x10;
    static constexpr size_t kInlineMax = 14;

    void Clear() noexcept { std::memset(raw_, 0, sizeof raw_); }
    void SetKind(ValueKind k) noexcept { raw_[kKindByte] = static_cast<uint8_t>(k); }
    template <class T>
    void SetScalar(ValueKind k, T v) noexcept {
        Clear();
        std::memcpy(raw_, &v, sizeof v);
        SetKind(k);
    }
    void SetText(std::string_view text);
    // Over a value that owns no heap block.
    void LoadScalar(ValueKind kind, const void* bytes) noexcept {
        uint64_t word = 0;
        CopyScalar(&word, bytes, ScalarSize(kind));
        std::memcpy(raw_, &word, sizeof word);
        std::memset(raw_ + 8, 0, 8);
        SetKind(kind);
    }
    const char* HeapBlock() const noexcept {
        const char* p;
        std::memcpy(&p, raw_, sizeof p);
        return p;
    }
    bool OwnsHeap() const noexcept { return IsText() && !(raw_[kKindByte] & kInlineFlag); }
    void Release() noexcept {
        if (OwnsHeap()) ::operator delete(const_cast<char*>(HeapBlock()));
    }
    void CopyFrom(const Value& other) {
        if (other.OwnsHeap())
            SetText(other.text());
        else
            std::memcpy(raw_, other.raw_, sizeof raw_);
    }
    [[noreturn]] void ThrowCast(ValueKind wanted) const;

    alignas(8) uint8_t raw_[16]{};
};

static_assert(sizeof(Value) == 16);

// The zero of a kind: 0, 0.0, false; null for text.
Value DefaultOf(ValueKind kind);

}  // namespace Zentro::Glimmark::Model
