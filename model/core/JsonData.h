#pragma once
// Untyped JSON value with value semantics; JSON null is a value of type None.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/JsonToken.h"
#include "model/core/Value.h"

namespace Zentro::Glimmark::Model {

class JsonWriter;
struct JsonDataMember;

// Scalars and strings of up to 22 bytes live inline; a longer string, an array or an
// object owns one heap block. Copies are deep, moves are a few bytes.
class JsonData {
public:
    JsonData() noexcept = default;
    JsonData(bool value) noexcept : type_(JsonType::Boolean) { Store(value); }
    JsonData(double value) noexcept : type_(JsonType::Double) { Store(value); }
    explicit JsonData(float value) noexcept : type_(JsonType::Single) { Store(value); }
    JsonData(int32_t value) noexcept : type_(JsonType::Int) { Store(value); }
    JsonData(int64_t value) noexcept : type_(JsonType::Long) { Store(value); }
    // A value beyond the signed range is a Long with the unsigned mark: kept exactly, written back
    // as its digits, never equal to the signed Long of the same bits.
    explicit JsonData(uint64_t value) noexcept
        : string_size_(value > kLongMax ? kUnsignedLong : 0), type_(JsonType::Long) {
        Store(value);
    }
    JsonData(std::string_view value) { InitString(value); }
    JsonData(const std::string& value) { InitString(value); }
    JsonData(const char* value) {  // null stays null
        if (value) InitString(value);
    }
    JsonData(const JsonData& other);
    JsonData(JsonData&& other) noexcept : string_size_(other.string_size_), type_(other.type_) {
        std::memcpy(data_, other.data_, sizeof data_);
        other.type_ = JsonType::None;
    }
    JsonData& operator=(const JsonData& other);
    // Inline for an empty target, which is how readers fill members: no temporary, no release.
    JsonData& operator=(JsonData&& other) noexcept {
        if (type_ != JsonType::None || this == &other) return MoveAssign(other);
        std::memcpy(data_, other.data_, sizeof data_);
        string_size_ = other.string_size_;
        type_ = other.type_;
        other.type_ = JsonType::None;
        return *this;
    }
    ~JsonData() {
        if (OwnsHeap()) Release();
    }

    // Builders that take the containers over whole. A later duplicate key replaces the
    // earlier member's value in place.
    static JsonData FromElements(std::vector<JsonData>&& elements);
    static JsonData FromMembers(std::vector<JsonDataMember>&& members);

    bool IsArray() const { return type_ == JsonType::Array; }
    bool IsBoolean() const { return type_ == JsonType::Boolean; }
    bool IsDouble() const { return type_ == JsonType::Double; }
    bool IsInt() const { return type_ == JsonType::Int; }
    bool IsLong() const { return type_ == JsonType::Long; }
    bool IsObject() const { return type_ == JsonType::Object; }
    bool IsString() const { return type_ == JsonType::String; }
    bool IsSingle() const { return type_ == JsonType::Single; }
    // A Long beyond the signed 64-bit range (read from a number up to 18446744073709551615).
    bool IsUnsigned() const { return type_ == JsonType::Long && string_size_ == kUnsignedLong; }
    JsonType GetJsonType() const { return type_; }
    // Turns the value into an empty value of that kind.
    void SetJsonType(JsonType type);

    // Each throws InvalidOperationError for a value of another kind.
    bool GetBoolean() const;
    double GetDouble() const;
    float GetSingle() const;
    int32_t GetInt() const;
    // Throws InvalidOperationError for an unsigned Long, which no int64_t holds.
    int64_t GetLong() const;
    // Any Long that is not negative, the unsigned ones included.
    uint64_t GetULong() const;
    std::string_view GetString() const;  // valid while the value is unchanged

    // Each changes the kind.
    void SetBoolean(bool value) { *this = JsonData(value); }
    void SetDouble(double value) { *this = JsonData(value); }
    void SetSingle(float value) { *this = JsonData(value); }
    void SetInt(int32_t value) { *this = JsonData(value); }
    void SetLong(int64_t value) { *this = JsonData(value); }
    void SetULong(uint64_t value) { *this = JsonData(value); }
    void SetString(std::string_view value) { *this = JsonData(value); }

    // Object access; an empty value used as an object becomes one, another kind throws
    // InvalidOperationError. Members keep their insertion order. As with std::vector, references
    // to members and elements last until one is added or removed.
    JsonData& operator[](std::string_view key);        // adds an empty member when missing
    const JsonData* Find(std::string_view key) const;  // null when missing
    std::vector<std::string> Keys() const;
    void Set(std::string_view key, JsonData value);
    bool Remove(std::string_view key);
    std::span<const JsonDataMember> Members() const;

    // List access; an empty value used as a list becomes one. A bad index is an ArgumentError.
    JsonData& operator[](size_t index);
    const JsonData& operator[](size_t index) const;
    JsonData& Add(JsonData value);
    void Insert(size_t index, JsonData value);
    void RemoveAt(size_t index);
    std::span<JsonData> Elements();
    std::span<const JsonData> Elements() const;

    // Members of an object or elements of a list; another kind throws InvalidOperationError.
    size_t Count() const;
    void Clear();  // empties an object or a list

    // The plain value: strings, numbers and booleans; null for objects, arrays and null. This is
    // the form in which design records keep unknown members. An unsigned Long gives a uint64_t.
    Value ToObject() const;
    Value toValueObject() const { return ToObject(); }

    std::string ToJson() const;
    void ToJson(JsonWriter& writer) const;  // None writes null
    // The content as text, or "JsonData array", "JsonData object", "Uninitialized JsonData".
    std::string ToString() const;
    // Same kind and equal content; objects compare member by member in order. An unsigned Long
    // equals only the same unsigned Long.
    bool Equals(const JsonData& x) const;

private:
    struct Object;
    struct HeapString {
        char* data;
        size_t size;
    };
    static constexpr size_t kInlineCapacity = 22;
    static constexpr uint8_t kHeapString = 0xFF;
    static constexpr uint8_t kUnsignedLong = 1;  // in string_size_ of a Long
    static constexpr uint64_t kLongMax = 0x7FFFFFFFFFFFFFFF;

    template <class T>
    T Load() const {
        T value;
        std::memcpy(&value, data_, sizeof value);
        return value;
    }
    template <class T>
    void Store(T value) {
        static_assert(sizeof(T) <= kInlineCapacity);
        std::memcpy(data_, &value, sizeof value);
    }
    bool OwnsHeap() const {
        return type_ == JsonType::Object || type_ == JsonType::Array ||
               (type_ == JsonType::String && string_size_ == kHeapString);
    }
    void InitString(std::string_view value);
    void Release() noexcept;
    JsonData& MoveAssign(JsonData& other) noexcept;
    void SwapContent(JsonData& other) noexcept;
    // Ensure...: an empty value becomes an empty object or list; another kind throws.
    Object& EnsureObject();
    std::vector<JsonData>& EnsureList();
    std::vector<JsonData>& List() { return *Load<std::vector<JsonData>*>(); }
    const std::vector<JsonData>& List() const { return *Load<std::vector<JsonData>*>(); }
    Object& Dictionary() { return *Load<Object*>(); }
    const Object& Dictionary() const { return *Load<Object*>(); }

    alignas(8) unsigned char data_[kInlineCapacity] = {};
    uint8_t string_size_ = 0;  // an inline string's length, or kHeapString
    JsonType type_ = JsonType::None;
};

struct JsonDataMember {
    JsonDataMember() = default;
    explicit JsonDataMember(std::string_view name) : key(name) {}
    JsonDataMember(std::string name, JsonData data) noexcept : key(std::move(name)), value(std::move(data)) {}

    std::string key;
    JsonData value;
};

static_assert(sizeof(JsonData) <= 24);

}  // namespace Zentro::Glimmark::Model
