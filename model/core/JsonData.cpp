/*
 * Keeps every kind of JSON value in one small buffer, with type_ and string_size_ telling how its
 * bytes are to be read. Arrays, objects and long strings store an owned pointer there, so
 * construction, copy, move and release must keep tag and bytes in step. Object members sit in a
 * vector in insertion order, and a hash index over their positions is built only when a lookup
 * meets more than kLinearLookup of them. Find, Members and Elements treat an empty value as an
 * empty container, whereas the mutating calls first turn it into an object or a list through
 * EnsureObject or EnsureList.
 */
#include "model/core/JsonData.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <memory>

#include "model/core/Errors.h"
#include "model/core/JsonWriter.h"
#include "model/core/KeyHash.h"

namespace Zentro::Glimmark::Model {

namespace {

// Objects up to this size are searched member by member; larger ones through a hash index.
constexpr size_t kLinearLookup = 16;

[[noreturn]] void ThrowNotHolding(const char* what) {
    throw InvalidOperationError(std::string("JsonData instance doesn't hold ") + what);
}
[[noreturn]] void ThrowNotDictionary() { throw InvalidOperationError("Instance of JsonData is not a dictionary"); }
[[noreturn]] void ThrowNotList() { throw InvalidOperationError("Instance of JsonData is not a list"); }
[[noreturn]] void ThrowNotCollection() {
    throw InvalidOperationError("The JsonData instance has to be initialized first");
}
[[noreturn]] void ThrowBadIndex() { throw ArgumentError("Index was out of range", "index"); }

template <class T>
std::string NumberText(T value) {
    // 32 bytes suffice for the longest results: 20 characters for a 64-bit integer and 24 for the
    // shortest exact form of a double.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Two NaNs count as the same, so that a value holding NaN equals its own copy, which == alone
// would deny.
template <class T>
bool SameNumber(T a, T b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

struct JsonData::Object {
    std::vector<JsonDataMember> members;
    // Open-addressing index over the members (position + 1, 0 = free) under the seeded KeyHash, so
    // no member set can be made to collide; built on the first lookup past kLinearLookup members
    // and dropped when a member is removed.
    mutable std::vector<uint32_t> slots;

    // The position of key among the first `count` members, or -1.
    ptrdiff_t Find(std::string_view key, size_t count) const {
        if (count <= kLinearLookup) {
            for (size_t i = 0; i < count; ++i) {
                if (members[i].key == key) return static_cast<ptrdiff_t>(i);
            }
            return -1;
        }
        // An empty table means that none was built yet or that Erase dropped it. Once built, it is
        // kept up to date by Indexed and FindOrClaim.
        if (slots.empty()) Rebuild(count);
        const size_t mask = slots.size() - 1;
        // A free slot proves the key absent, because Insert walks the same path from the same hash
        // and takes the first free slot.
        for (size_t h = KeyHash(key) & mask; slots[h] != 0; h = (h + 1) & mask) {
            const uint32_t position = slots[h] - 1;
            if (members[position].key == key) return position;
        }
        return -1;
    }

    // Indexes the first `count` members, with room for one more.
    void Rebuild(size_t count) const {
        // The table is at most half full, so a probe meets a free slot and ends, and its size is a
        // power of two, so that size - 1 works as a mask. For 17 members, (17 + 1) * 2 = 36 is
        // rounded up to 64 slots.
        slots.assign(std::bit_ceil(std::max<size_t>((count + 1) * 2, 32)), 0);
        for (size_t i = 0; i < count; ++i) Insert(i);
    }

    // Needs a table with a free slot and a key that is not indexed yet; no comparison is made
    // here.
    void Insert(size_t position) const {
        const size_t mask = slots.size() - 1;
        size_t h = KeyHash(members[position].key) & mask;
        while (slots[h] != 0) h = (h + 1) & mask;
        slots[h] = static_cast<uint32_t>(position + 1);
    }

    // Whether two members share a key. Keys are told apart by a one-byte fingerprint first, so
    // distinct keys (nearly every object read) cost no string comparison and no index.
    bool HasDuplicates() const {
        constexpr size_t kQuick = 64;
        if (members.size() > kQuick) return true;  // the general fold decides
        uint8_t print[kQuick];
        uint64_t seen = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            const std::string& key = members[i].key;
            // An empty key has no front or back to read, so it gets 0. Sharing a fingerprint with
            // another key costs only a comparison.
            print[i] = key.empty()
                           ? 0
                           : static_cast<uint8_t>(key.size() * 131 + static_cast<unsigned char>(key.front()) * 31 +
                                                  static_cast<unsigned char>(key.back()));
            // A clear bit proves that no earlier member has this fingerprint, which skips the
            // inner scan. Fingerprints 5 and 69 share bit 5, and the scan then tells them apart by
            // the full byte.
            const uint64_t bit = uint64_t{1} << (print[i] & 63);
            if (seen & bit)
                for (size_t j = 0; j < i; ++j)
                    if (print[j] == print[i] && members[j].key == key) return true;
            seen |= bit;
        }
        return false;
    }

    // Finds key among the first `position` members or, when it is not there, indexes it as the
    // member at `position`: one probe for both.
    ptrdiff_t FindOrClaim(std::string_view key, size_t position) {
        // Short prefixes are only scanned and nothing is claimed in the table; the size test below
        // catches up on them.
        if (position < kLinearLookup) return Find(key, position);
        // At position 16 the table is still empty, smaller than the 34 slots wanted, so the first
        // 16 members are indexed in 64. Position 32 wants 66 and grows it to 128.
        if (slots.size() < (position + 1) * 2) Rebuild(position);
        const size_t mask = slots.size() - 1;
        size_t h = KeyHash(key) & mask;
        for (; slots[h] != 0; h = (h + 1) & mask) {
            const uint32_t earlier = slots[h] - 1;
            if (members[earlier].key == key) return earlier;
        }
        // The slot already names a position that the caller has yet to fill; Adopt does so by
        // moving the member to kept before the next search.
        slots[h] = static_cast<uint32_t>(position + 1);
        return -1;
    }

    // members[position] has just joined the indexed ones.
    void Indexed(size_t position) {
        if (slots.empty()) return;
        // The new member is already in the vector, so Rebuild includes it. Calling Insert as well
        // would enter it twice.
        if ((position + 1) * 2 > slots.size()) {
            Rebuild(position + 1);
        } else {
            Insert(position);
        }
    }

    // Does not look for the key: callers must have found it missing, as operator[] and Set do with
    // Find.
    JsonData& Append(std::string_view key, JsonData value) {
        members.push_back({std::string(key), std::move(value)});
        Indexed(members.size() - 1);
        return members.back().value;
    }

    // Later members move down by one, which makes their indexed positions wrong, so the whole
    // index goes and the next large lookup builds a new one.
    void Erase(size_t position) {
        members.erase(members.begin() + static_cast<ptrdiff_t>(position));
        slots.clear();
    }

    // Takes the members over, folding each later duplicate into the first of its key.
    void Adopt(std::vector<JsonDataMember>&& incoming) {
        members = std::move(incoming);
        if (!HasDuplicates()) return;  // the common case: nothing to fold, no index needed yet
        // With a:1, b:2, a:3 the first two stay at positions 0 and 1; the third finds a at 0 and
        // replaces its value, which leaves a:3, b:2.
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            const ptrdiff_t earlier = FindOrClaim(members[i].key, kept);
            if (earlier >= 0) {
                members[static_cast<size_t>(earlier)].value = std::move(members[i].value);
                continue;
            }
            // Until a duplicate has been folded, kept equals i, and moving a member onto itself
            // could lose its key.
            if (kept != i) members[kept] = std::move(members[i]);
            ++kept;
        }
        members.erase(members.begin() + static_cast<ptrdiff_t>(kept), members.end());
    }
};

// The tag is copied before the content exists. If an allocation throws, the destructor does not
// run for the unfinished object, so no missing block is released.
JsonData::JsonData(const JsonData& other) : string_size_(other.string_size_), type_(other.type_) {
    switch (type_) {
        case JsonType::Array: Store(new std::vector<JsonData>(other.List())); break;
        case JsonType::Object: Store(new Object(other.Dictionary())); break;
        case JsonType::String:
            if (string_size_ == kHeapString) {
                InitString(other.GetString());
                break;
            }
            // An inline string lies wholly in the buffer and is copied like a scalar; its length
            // came over with string_size_, as does the unsigned mark of a Long.
            [[fallthrough]];
        default: std::memcpy(data_, other.data_, sizeof data_); break;
    }
}

JsonData& JsonData::operator=(const JsonData& other) {
    // The copy is finished before this value changes, so a failed allocation leaves it intact, and
    // other may be this value or lie inside it. The old content is released with the temporary.
    JsonData copy(other);
    SwapContent(copy);
    return *this;
}

// Takes the value out first: `other` may live inside this value.
JsonData& JsonData::MoveAssign(JsonData& other) noexcept {
    if (this == &other) return *this;
    JsonData taken(std::move(other));
    Release();
    std::memcpy(data_, taken.data_, sizeof data_);
    string_size_ = taken.string_size_;
    type_ = taken.type_;
    // Both values now hold the same pointer; resetting the tag keeps the destructor of taken from
    // freeing the block just handed over.
    taken.type_ = JsonType::None;
    return *this;
}

// Owned pointers change hands as plain bytes, with no allocation, so this cannot fail.
void JsonData::SwapContent(JsonData& other) noexcept {
    unsigned char data[kInlineCapacity];
    std::memcpy(data, data_, sizeof data);
    std::memcpy(data_, other.data_, sizeof data);
    std::memcpy(other.data_, data, sizeof data);
    std::swap(string_size_, other.string_size_);
    std::swap(type_, other.type_);
}

void JsonData::Release() noexcept {
    switch (type_) {
        case JsonType::Array: delete Load<std::vector<JsonData>*>(); break;
        case JsonType::Object: delete Load<Object*>(); break;
        case JsonType::String:
            if (string_size_ == kHeapString) delete[] Load<HeapString>().data;
            break;
        default: break;
    }
    // Only the tag is reset. The old bytes and string_size_ stay behind, and nothing interprets
    // them while the type is None.
    type_ = JsonType::None;
}

// Must be called on a value that owns nothing, since the old bytes are overwritten without a
// release. A string of 22 bytes stays inline and one of 23 goes to the heap, neither with a
// terminating zero.
void JsonData::InitString(std::string_view value) {
    type_ = JsonType::String;
    if (value.size() <= kInlineCapacity) {
        // An empty view may hold a null pointer, which memcpy does not accept even for zero bytes.
        if (!value.empty()) std::memcpy(data_, value.data(), value.size());
        string_size_ = static_cast<uint8_t>(value.size());
        return;
    }
    char* heap = new char[value.size()];
    std::memcpy(heap, value.data(), value.size());
    Store(HeapString{heap, value.size()});
    // An inline length is at most 22, so the mark 0xFF cannot be mistaken for one.
    string_size_ = kHeapString;
}

JsonData JsonData::FromElements(std::vector<JsonData>&& elements) {
    JsonData data;
    // The tag is set after the pointer, so if new throws, data is still empty and releases
    // nothing.
    data.Store(new std::vector<JsonData>(std::move(elements)));
    data.type_ = JsonType::Array;
    return data;
}

JsonData JsonData::FromMembers(std::vector<JsonDataMember>&& members) {
    // Adopt may allocate and throw, so the unique_ptr owns the object until it can be handed to
    // data.
    auto object = std::make_unique<Object>();
    object->Adopt(std::move(members));
    JsonData data;
    data.Store(object.release());
    data.type_ = JsonType::Object;
    return data;
}

void JsonData::SetJsonType(JsonType type) {
    if (type > JsonType::Boolean) throw ArgumentError("Unknown JsonType", "type");
    JsonData empty;  // zero content: 0, false and the empty string
    if (type == JsonType::Object) empty.Store(new Object());
    if (type == JsonType::Array) empty.Store(new std::vector<JsonData>());
    empty.type_ = type;
    // The new content is built aside and swapped in, so a failed allocation changes nothing, and
    // the old content is released along with empty.
    SwapContent(empty);
}

bool JsonData::GetBoolean() const {
    if (type_ != JsonType::Boolean) ThrowNotHolding("a boolean");
    return Load<bool>();
}

double JsonData::GetDouble() const {
    if (type_ != JsonType::Double) ThrowNotHolding("a double");
    return Load<double>();
}

float JsonData::GetSingle() const {
    if (type_ != JsonType::Single) ThrowNotHolding("a single");
    return Load<float>();
}

int32_t JsonData::GetInt() const {
    if (type_ != JsonType::Int) ThrowNotHolding("an int");
    return Load<int32_t>();
}

int64_t JsonData::GetLong() const {
    if (type_ != JsonType::Long) ThrowNotHolding("a long");
    // The bits of 18446744073709551615 would read as -1, so the mark is checked before loading.
    if (IsUnsigned()) throw InvalidOperationError("JsonData instance holds a long beyond the signed range");
    return Load<int64_t>();
}

uint64_t JsonData::GetULong() const {
    if (type_ != JsonType::Long) ThrowNotHolding("a long");
    const int64_t bits = Load<int64_t>();
    // Without the mark, a set sign bit means a truly negative number; with it, the upper half of
    // the unsigned range.
    if (!IsUnsigned() && bits < 0) throw InvalidOperationError("JsonData instance holds a negative long");
    return static_cast<uint64_t>(bits);
}

std::string_view JsonData::GetString() const {
    if (type_ != JsonType::String) ThrowNotHolding("a string");
    if (string_size_ == kHeapString) {
        const auto heap = Load<HeapString>();
        return std::string_view(heap.data, heap.size);
    }
    // The view points into this value's own buffer, so even moving the value invalidates it.
    return std::string_view(reinterpret_cast<const char*>(data_), string_size_);
}

JsonData::Object& JsonData::EnsureObject() {
    if (type_ == JsonType::None) {
        Store(new Object());
        type_ = JsonType::Object;
    } else if (type_ != JsonType::Object) {
        ThrowNotDictionary();
    }
    return Dictionary();
}

std::vector<JsonData>& JsonData::EnsureList() {
    if (type_ == JsonType::None) {
        Store(new std::vector<JsonData>());
        type_ = JsonType::Array;
    } else if (type_ != JsonType::Array) {
        ThrowNotList();
    }
    return List();
}

JsonData& JsonData::operator[](std::string_view key) {
    Object& object = EnsureObject();
    const ptrdiff_t position = object.Find(key, object.members.size());
    if (position >= 0) return object.members[static_cast<size_t>(position)].value;
    // Merely reading a missing key through this operator adds a member of type None, which ToJson
    // writes as null. Find looks without adding.
    return object.Append(key, JsonData());
}

const JsonData* JsonData::Find(std::string_view key) const {
    if (type_ == JsonType::None) return nullptr;
    if (type_ != JsonType::Object) ThrowNotDictionary();
    const Object& object = Dictionary();
    const ptrdiff_t position = object.Find(key, object.members.size());
    return position >= 0 ? &object.members[static_cast<size_t>(position)].value : nullptr;
}

std::vector<std::string> JsonData::Keys() const {
    std::vector<std::string> keys;
    for (const JsonDataMember& member : Members()) keys.push_back(member.key);
    return keys;
}

void JsonData::Set(std::string_view key, JsonData value) {
    Object& object = EnsureObject();
    const ptrdiff_t position = object.Find(key, object.members.size());
    if (position >= 0) {
        // The member keeps its key and its position, so the index stays valid.
        object.members[static_cast<size_t>(position)].value = std::move(value);
    } else {
        object.Append(key, std::move(value));
    }
}

bool JsonData::Remove(std::string_view key) {
    // An empty value becomes an empty object here even though nothing can be removed.
    Object& object = EnsureObject();
    const ptrdiff_t position = object.Find(key, object.members.size());
    if (position < 0) return false;
    object.Erase(static_cast<size_t>(position));
    return true;
}

std::span<const JsonDataMember> JsonData::Members() const {
    if (type_ == JsonType::None) return {};
    if (type_ != JsonType::Object) ThrowNotDictionary();
    return Dictionary().members;
}

JsonData& JsonData::operator[](size_t index) {
    std::vector<JsonData>& list = EnsureList();
    if (index >= list.size()) ThrowBadIndex();
    return list[index];
}

const JsonData& JsonData::operator[](size_t index) const {
    const std::span<const JsonData> elements = Elements();
    if (index >= elements.size()) ThrowBadIndex();
    return elements[index];
}

// Taking the value by copy or move lets a caller pass an element of this same list, although
// push_back may reallocate it.
JsonData& JsonData::Add(JsonData value) {
    std::vector<JsonData>& list = EnsureList();
    list.push_back(std::move(value));
    return list.back();
}

void JsonData::Insert(size_t index, JsonData value) {
    std::vector<JsonData>& list = EnsureList();
    // An index equal to the size is allowed and appends.
    if (index > list.size()) ThrowBadIndex();
    list.insert(list.begin() + static_cast<ptrdiff_t>(index), std::move(value));
}

void JsonData::RemoveAt(size_t index) {
    std::vector<JsonData>& list = EnsureList();
    if (index >= list.size()) ThrowBadIndex();
    list.erase(list.begin() + static_cast<ptrdiff_t>(index));
}

std::span<JsonData> JsonData::Elements() {
    if (type_ == JsonType::None) return {};
    if (type_ != JsonType::Array) ThrowNotList();
    return List();
}

std::span<const JsonData> JsonData::Elements() const {
    if (type_ == JsonType::None) return {};
    if (type_ != JsonType::Array) ThrowNotList();
    return List();
}

// An uninitialized value throws here, although Members and Elements give an empty span for it.
size_t JsonData::Count() const {
    if (type_ == JsonType::Object) return Dictionary().members.size();
    if (type_ == JsonType::Array) return List().size();
    ThrowNotCollection();
}

// The kind is kept, so a cleared object is still an object; an uninitialized value is left alone.
void JsonData::Clear() {
    if (type_ == JsonType::Object) {
        Dictionary().members.clear();
        // The index must go with the members, or its positions would refer to members that no
        // longer exist.
        Dictionary().slots.clear();
    } else if (type_ == JsonType::Array) {
        List().clear();
    } else if (type_ != JsonType::None) {
        ThrowNotCollection();
    }
}

Value JsonData::ToObject() const {
    switch (type_) {
        case JsonType::String: return Value(GetString());
        case JsonType::Int: return Value(GetInt());
        case JsonType::Long: return IsUnsigned() ? Value(Load<uint64_t>()) : Value(Load<int64_t>());
        case JsonType::Double: return Value(GetDouble());
        case JsonType::Single: return Value(GetSingle());
        case JsonType::Boolean: return Value(GetBoolean());
        default: return Value::Null();
    }
}

std::string JsonData::ToJson() const {
    JsonWriter writer;
    ToJson(writer);
    return writer.ToString();
}

void JsonData::ToJson(JsonWriter& writer) const {
    switch (type_) {
        case JsonType::None: writer.WriteNull(); break;
        case JsonType::Object:
            writer.WriteObjectStart();
            for (const JsonDataMember& member : Dictionary().members) {
                writer.WritePropertyName(member.key);
                member.value.ToJson(writer);
            }
            writer.WriteObjectEnd();
            break;
        case JsonType::Array:
            writer.WriteArrayStart();
            for (const JsonData& element : List()) element.ToJson(writer);
            writer.WriteArrayEnd();
            break;
        case JsonType::String: writer.Write(GetString()); break;
        case JsonType::Int: writer.Write(Load<int32_t>()); break;
        case JsonType::Long:
            // The mark decides how the same 64 bits are written: with all of them set,
            // 18446744073709551615 or -1.
            if (IsUnsigned())
                writer.Write(Load<uint64_t>());
            else
                writer.Write(Load<int64_t>());
            break;
        case JsonType::Double: writer.Write(Load<double>()); break;
        case JsonType::Single: writer.Write(Load<float>()); break;
        case JsonType::Boolean: writer.Write(Load<bool>()); break;
    }
}

// Unlike ToJson, this gives a string without quotes or escapes, a boolean as True or False, and
// only a fixed label for a container.
std::string JsonData::ToString() const {
    switch (type_) {
        case JsonType::Object: return "JsonData object";
        case JsonType::Array: return "JsonData array";
        case JsonType::String: return std::string(GetString());
        case JsonType::Int: return NumberText(Load<int32_t>());
        case JsonType::Long: return IsUnsigned() ? NumberText(Load<uint64_t>()) : NumberText(Load<int64_t>());
        case JsonType::Double: return NumberText(Load<double>());
        case JsonType::Single: return NumberText(Load<float>());
        case JsonType::Boolean: return Load<bool>() ? "True" : "False";
        case JsonType::None: break;
    }
    return "Uninitialized JsonData";
}

bool JsonData::Equals(const JsonData& x) const {
    // Kinds are not converted, so Int 5 and Long 5 are unequal.
    if (type_ != x.type_) return false;
    switch (type_) {
        case JsonType::None: return true;
        case JsonType::Object: {
            const auto& mine = Dictionary().members;
            const auto& theirs = x.Dictionary().members;
            // Passing both end iterators makes a difference in length unequal instead of reading
            // past the shorter range.
            return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                              [](const JsonDataMember& a, const JsonDataMember& b) {
                                  return a.key == b.key && a.value.Equals(b.value);
                              });
        }
        case JsonType::Array:
            return std::equal(List().begin(), List().end(), x.List().begin(), x.List().end(),
                              [](const JsonData& a, const JsonData& b) { return a.Equals(b); });
        case JsonType::String: return GetString() == x.GetString();
        case JsonType::Int: return Load<int32_t>() == x.Load<int32_t>();
        // -1 and 18446744073709551615 have the same bits, and only the mark tells them apart.
        case JsonType::Long: return Load<int64_t>() == x.Load<int64_t>() && IsUnsigned() == x.IsUnsigned();
        case JsonType::Double: return SameNumber(Load<double>(), x.Load<double>());
        case JsonType::Single: return SameNumber(Load<float>(), x.Load<float>());
        case JsonType::Boolean: return Load<bool>() == x.Load<bool>();
    }
    return false;
}

}  // namespace Zentro::Glimmark::Model
