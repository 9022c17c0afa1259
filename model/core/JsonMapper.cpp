#include "model/core/JsonMapper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "model/core/Dictionary.h"
#include "model/core/Format.h"
#include "model/core/IObjectBase.h"
#include "model/core/ObjectBase.h"
#include "model/core/Utf16.h"

namespace Zentro::Glimmark::Model {

// The member names of a compact list's first record in text order, with the JSON kind of each value
// (null counts as a string) and, for typed reading, the property each name resolves to.
struct JsonMapper::Names {
    std::vector<std::string> names;
    std::vector<JsonType> kinds;
    std::vector<const PropertyInfo*> props;
    const ClassInfo* cls = nullptr;

    void Add(std::string_view name, JsonType kind) {
        names.emplace_back(name);
        kinds.push_back(kind);
    }
    // Resolves the names against `c` once for all later records of the list.
    void Resolve(const ClassInfo& c) {
        if (cls == &c && props.size() == names.size()) return;
        cls = &c;
        props.clear();
        for (const std::string& n : names) props.push_back(c.Find(n));
    }
    bool IsStringAt(size_t i) const { return kinds[i] == JsonType::String; }
};

namespace {

[[noreturn]] void Fail(const std::string& message) { throw JsonException(message); }

[[noreturn]] void FailEnd() { Fail("Input doesn't evaluate to proper JSON text"); }

void ReadToken(JsonReader& reader) {
    if (!reader.Read()) FailEnd();
}

bool IsScalar(JsonToken t) {
    return t == JsonToken::Int || t == JsonToken::Long || t == JsonToken::Single || t == JsonToken::Double ||
           t == JsonToken::String || t == JsonToken::Boolean;
}

JsonType KindOfToken(JsonToken t) {
    switch (t) {
        case JsonToken::Int: return JsonType::Int;
        case JsonToken::Long: return JsonType::Long;
        case JsonToken::Single: return JsonType::Single;
        case JsonToken::Double: return JsonType::Double;
        case JsonToken::Boolean: return JsonType::Boolean;
        case JsonToken::ObjectStart: return JsonType::Object;
        case JsonToken::ArrayStart: return JsonType::Array;
        default: return JsonType::String;  // strings, and null
    }
}

Value TokenValue(const JsonReader& r) {
    switch (r.Token()) {
        case JsonToken::Int: return Value(r.IntValue());
        case JsonToken::Long: return r.LongIsUnsigned() ? Value(r.ULongValue()) : Value(r.LongValue());
        case JsonToken::Single: return Value(r.SingleValue());
        case JsonToken::Double: return Value(r.DoubleValue());
        case JsonToken::String: return Value(r.StringValue());
        case JsonToken::Boolean: return Value(r.BoolValue());
        default: return Value::Null();
    }
}

// A scalar token's value into `out`, which is empty and so holds nothing to release: the value is
// built over it in place. Null leaves it empty.
void TokenData(const JsonReader& r, JsonData& out) {
    switch (r.Token()) {
        case JsonToken::Int: std::construct_at(&out, r.IntValue()); return;
        case JsonToken::Long:
            if (r.LongIsUnsigned())
                std::construct_at(&out, r.ULongValue());
            else
                std::construct_at(&out, r.LongValue());
            return;
        case JsonToken::Single: std::construct_at(&out, r.SingleValue()); return;
        case JsonToken::Double: std::construct_at(&out, r.DoubleValue()); return;
        case JsonToken::String: std::construct_at(&out, r.StringValue()); return;
        case JsonToken::Boolean: std::construct_at(&out, r.BoolValue()); return;
        default: return;
    }
}

// Stores a scalar token of exactly `kind` in the bag property's slot, in place; false (nothing
// done) for another kind, when the record's changes are watched or when the slot holds a value of
// another kind.
bool AssignToken(const JsonReader& r, ValueKind kind, const PropertyInfo& p, ObjectBase& obj) {
    const JsonToken t = r.Token();
    const bool same = (t == JsonToken::Int && kind == ValueKind::Int32) ||
                      (t == JsonToken::Long && kind == (r.LongIsUnsigned() ? ValueKind::UInt64 : ValueKind::Int64)) ||
                      (t == JsonToken::Single && kind == ValueKind::Single) ||
                      (t == JsonToken::Double && kind == ValueKind::Double) ||
                      (t == JsonToken::String && kind == ValueKind::Text) ||
                      (t == JsonToken::Boolean && kind == ValueKind::Bool);
    if (!same || obj.checkNotifyChanged(p.name)) return false;
    const SlotPlace at = p.place(obj);
    if (Value* slot = SlotRef::ValueSlot(at)) {
        switch (t) {
            case JsonToken::Int: slot->Assign(r.IntValue()); break;
            case JsonToken::Long:
                if (r.LongIsUnsigned())
                    slot->Assign(r.ULongValue());
                else
                    slot->Assign(r.LongValue());
                break;
            case JsonToken::Single: slot->Assign(r.SingleValue()); break;
            case JsonToken::Double: slot->Assign(r.DoubleValue()); break;
            case JsonToken::String: slot->AssignText(r.StringValue()); break;
            default: slot->Assign(r.BoolValue()); break;
        }
        return true;
    }
    switch (t) {
        case JsonToken::Int: return SlotRef::StoreDeclared(at, r.IntValue());
        case JsonToken::Long:
            return r.LongIsUnsigned() ? SlotRef::StoreDeclared(at, r.ULongValue())
                                      : SlotRef::StoreDeclared(at, r.LongValue());
        case JsonToken::Single: return SlotRef::StoreDeclared(at, r.SingleValue());
        case JsonToken::Double: return SlotRef::StoreDeclared(at, r.DoubleValue());
        case JsonToken::Boolean: return SlotRef::StoreDeclared(at, r.BoolValue());
        default: return false;
    }
}

template <class T>
bool InRange(int64_t v) {
    return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
           v <= static_cast<int64_t>(std::numeric_limits<T>::max());
}

// The value conversions on reading: the token's own kind, or one of the importers.
bool Import(const Value& v, ValueKind target, Value& out) {
    ValueKind from = v.kind();
    if (from == target) {
        out = v;
        return true;
    }
    switch (from) {
        case ValueKind::Int32: {
            int64_t i = v.ToInt64();
            switch (target) {
                case ValueKind::Int64: out = Value(i); return true;
                case ValueKind::UInt64:
                    if (i < 0) return false;
                    out = Value(static_cast<uint64_t>(i));
                    return true;
                case ValueKind::UInt32:
                    if (i < 0) return false;
                    out = Value(static_cast<uint32_t>(i));
                    return true;
                case ValueKind::Int16:
                    if (!InRange<int16_t>(i)) return false;
                    out = Value(static_cast<int16_t>(i));
                    return true;
                case ValueKind::UInt16:
                    if (!InRange<uint16_t>(i)) return false;
                    out = Value(static_cast<uint16_t>(i));
                    return true;
                case ValueKind::Single: out = Value(static_cast<float>(i)); return true;
                case ValueKind::Double: out = Value(static_cast<double>(i)); return true;
                default: return false;
            }
        }
        case ValueKind::Int64: {
            int64_t i = v.ToInt64();
            if (target == ValueKind::UInt32 && InRange<uint32_t>(i)) {
                out = Value(static_cast<uint32_t>(i));
                return true;
            }
            if (target == ValueKind::Double) {  // an integer into a double member is converted
                out = Value(static_cast<double>(i));
                return true;
            }
            return false;
        }
        case ValueKind::Double:
            // Beyond the single range, either way: a tiny magnitude rounds to a float (1e-50 to 0),
            // a huge one would be an infinity, which the system never writes, so it stays an error.
            if (target == ValueKind::Single) {
                const auto f = static_cast<float>(v.As<double>());
                if (!std::isfinite(f)) return false;
                out = Value(f);
                return true;
            }
            return false;
        case ValueKind::Single:
            // Fractions arrive in single precision; a double member widens them.
            if (target == ValueKind::Double) {
                out = Value(v.ToDouble());
                return true;
            }
            return false;
        case ValueKind::Text:
            if (target == ValueKind::Char) {
                std::u16string units = ToUtf16(v.text());
                if (units.size() != 1) return false;
                out = Value(units[0]);
                return true;
            }
            return false;
        default: return false;
    }
}

std::string TypeName(const TypeInfo& t) {
    if (t.kind == TypeKind::Record && t.recordClass) return std::string(t.recordClass()->name());
    return std::string(t.name);
}

[[noreturn]] void FailAssign(const JsonReader& r, const TypeInfo& target) {
    Fail(Format("Can't assign value '{0}' (type {1}) to type {2}", r.ValueText(), ValueKindName(TokenValue(r).kind()),
                TypeName(target)));
}

template <class T>
T LoadAs(const void* bytes) {
    T v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// A scalar of `kind` from its bytes (a Value's or a record slot's); null for no scalar.
void WriteScalar(ValueKind kind, const void* b, JsonWriter& w) {
    switch (kind) {
        case ValueKind::Bool: w.Write(LoadAs<bool>(b)); break;
        case ValueKind::Char: w.Write(std::string_view(FromUtf16(std::u16string(1, LoadAs<char16_t>(b))))); break;
        case ValueKind::Int16: w.Write(static_cast<int32_t>(LoadAs<int16_t>(b))); break;
        case ValueKind::UInt16: w.Write(static_cast<int32_t>(LoadAs<uint16_t>(b))); break;
        case ValueKind::Int32: w.Write(LoadAs<int32_t>(b)); break;
        case ValueKind::UInt32: w.Write(static_cast<uint64_t>(LoadAs<uint32_t>(b))); break;
        case ValueKind::Int64: w.Write(LoadAs<int64_t>(b)); break;
        case ValueKind::UInt64: w.Write(LoadAs<uint64_t>(b)); break;
        case ValueKind::Single: w.Write(LoadAs<float>(b)); break;
        case ValueKind::Double: w.Write(LoadAs<double>(b)); break;
        default: w.WriteNull(); break;
    }
}

void WriteBag(const Value& v, JsonWriter& w) {
    if (v.IsText())
        w.Write(v.text());
    else
        WriteScalar(v.kind(), v.ScalarBytes(), w);
}

// An enumeration over signed 64 bits travels as its unsigned bits (-1 as 18446744073709551615).
bool IsSignedLongEnum(const TypeInfo& t) {
    return t.kind == TypeKind::Bag && t.isEnum && t.bagKind == ValueKind::Int64;
}

}  // namespace

// ---------------------------------------------------------------- writing

bool JsonMapper::IsIgnored(std::string_view name) const {
    if (!ignoreFields) return false;
    // Asked for every property written: the length and first letter rule out nearly every name
    // without a comparison call.
    for (const std::string& f : *ignoreFields)
        if (f.size() == name.size() && (name.empty() || f[0] == name[0]) && f == name) return true;
    return false;
}

bool JsonMapper::checkWrite(const PropertyInfo& p_data, const ObjectBase& obj) const {
    return !IgnoreNull || WritesValue(p_data, p_data.Get(obj));
}

namespace {
// Whether IgnoreNull writes this bag value of a property that is no enumeration: not null, not zero.
bool IsWrittenBag(const Value& v) {
    switch (v.kind()) {
        case ValueKind::Absent:
        case ValueKind::Null: return false;
        case ValueKind::Int32:
        case ValueKind::Int64: return v.ToInt64() != 0;
        case ValueKind::Single:
        case ValueKind::Double: return v.ToDouble() != 0.0;
        case ValueKind::Bool: return v.As<bool>();
        default: return true;
    }
}

// A scalar of a property of `type`.
void WriteScalarValue(const TypeInfo& type, ValueKind kind, const void* bytes, JsonWriter& writer) {
    if (IsSignedLongEnum(type) && kind == ValueKind::Int64)
        writer.Write(static_cast<uint64_t>(LoadAs<int64_t>(bytes)));
    else
        WriteScalar(kind, bytes, writer);
}

void WriteBagValue(const TypeInfo& type, const Value& v, JsonWriter& writer) {
    if (v.IsText())
        writer.Write(v.text());
    else
        WriteScalarValue(type, v.kind(), v.ScalarBytes(), writer);
}
}  // namespace

bool JsonMapper::WritesValue(const PropertyInfo& p_data, const PropertyValue& v) const {
    if (!IgnoreNull) return true;
    if (v.IsNull()) return false;
    if (p_data.type->kind != TypeKind::Bag || p_data.type->isEnum) return true;
    return IsWrittenBag(v.value);
}

const uint8_t* JsonMapper::IgnoredProperties(const ClassInfo& cls) {
    if (!ignoreFields) return nullptr;
    for (const auto& [c, ignored] : ignored_)
        if (c == &cls) return ignored.data();
    std::vector<uint8_t> ignored;
    for (const PropertyInfo& p : cls.properties()) ignored.push_back(IsIgnored(p.name) ? 1 : 0);
    // Stays put while more classes are added: a moved vector keeps its elements where they are.
    return ignored_.emplace_back(&cls, std::move(ignored)).second.data();
}

std::string JsonMapper::ToJson(const PropertyValue& value, const TypeInfo& declared) {
    JsonWriter writer;
    WriteValue(value, declared, writer, 0, true, false);
    return writer.ToString();
}

void JsonMapper::WriteValue(const PropertyValue& value, const TypeInfo& declared, JsonWriter& writer, int32_t depth,
                            bool isIrgoneNull, bool isSimpleList) {
    const TypeInfo& type = value.type ? *value.type : declared;
    if (depth > max_nesting_depth) {
        std::string name = value.record ? std::string(value.record->GetClass().name()) : TypeName(type);
        Fail(Format("Max allowed object depth reached while trying to export from type {0}", name));
    }
    if (value.IsNull()) {
        writer.WriteNull();
        return;
    }
    if (value.record) {
        WriteRecord(*value.record, writer, depth, isIrgoneNull, isSimpleList);
        return;
    }
    switch (type.kind) {
        case TypeKind::Bag: WriteBagValue(type, value.value, writer); return;
        case TypeKind::List: WriteList(value, type, writer, depth); return;
        case TypeKind::Json: static_cast<const JsonData*>(value.object.get())->ToJson(writer); return;
        case TypeKind::Dictionary: {
            writer.WriteObjectStart();
            for (const auto& [key, data] : *static_cast<const Dictionary*>(value.object.get())) {
                writer.WritePropertyName(key);
                if (depth + 1 > max_nesting_depth)
                    Fail(Format("Max allowed object depth reached while trying to export from type {0}", "JsonData"));
                data.ToJson(writer);
            }
            writer.WriteObjectEnd();
            return;
        }
        case TypeKind::Record: writer.WriteNull(); return;
    }
}

namespace {
// The names a record is written with, in order: its properties, then extension keys that are no property.
void MemberNames(const ObjectBase& obj, const JsonMapper& m, std::vector<std::string_view>& out,
                 bool (JsonMapper::*ignored)(std::string_view) const) {
    const ClassInfo& cls = obj.GetClass();
    for (const PropertyInfo& p : cls.properties())
        if (!(m.*ignored)(p.name)) out.push_back(p.name);
    if (!cls.keepsUnknownMembers()) return;
    if (const ExtDictionary* ext = obj.FindExtDic())
        for (const auto& [key, v] : *ext)
            if (!cls.Find(key) || (m.*ignored)(key)) out.push_back(key);
}
}  // namespace

void JsonMapper::WriteList(const PropertyValue& value, const TypeInfo& type, JsonWriter& writer, int32_t depth) {
    const void* list = value.object.get();
    size_t n = type.size(list);
    writer.WriteArrayStart();
    const ObjectBase* first = nullptr;
    std::vector<std::string_view> firstNames, names;
    for (size_t i = 0; i < n; ++i) {
        PropertyValue e = type.at(list, i);
        if (!SimplifyList) {
            WriteValue(e, *type.element, writer, depth + 1, true, false);
            continue;
        }
        if (i == 0) {
            first = e.record.get();
            WriteValue(e, *type.element, writer, depth + 1, false, false);
            continue;
        }
        // A later record goes bare only when its reader can map it back by position: the same member
        // names as the first record, and a first value that is no object or list. Otherwise it keeps
        // its names, which the reader recognises.
        bool bare = false;
        if (e.record && first) {
            const ObjectBase& r = *e.record;
            const ExtDictionary* re = r.FindExtDic();
            const ExtDictionary* fe = first->FindExtDic();
            bool plain = &r.GetClass() == &first->GetClass() && (!re || re->empty()) && (!fe || fe->empty());
            if (plain) {
                bare = true;
            } else {
                if (firstNames.empty()) MemberNames(*first, *this, firstNames, &JsonMapper::IsIgnored);
                names.clear();
                MemberNames(r, *this, names, &JsonMapper::IsIgnored);
                bare = names == firstNames;
            }
            if (bare) {
                for (const PropertyInfo& p : r.GetClass().properties()) {
                    if (IsIgnored(p.name)) continue;
                    if (p.type->kind != TypeKind::Bag) {
                        PropertyValue v = p.Get(r);
                        bare = v.IsNull();
                    }
                    break;
                }
            }
        }
        WriteValue(e, *type.element, writer, depth + 1, bare, bare);
    }
    writer.WriteArrayEnd();
}

void JsonMapper::WriteRecord(const ObjectBase& obj, JsonWriter& writer, int32_t depth, bool isIrgoneNull,
                             bool isSimpleList) {
    const ClassInfo& cls = obj.GetClass();
    writer.WriteObjectStart(isSimpleList);
    const uint8_t* ignored = IgnoredProperties(cls);
    const std::span<const PropertyInfo> properties = cls.properties();
    Value scratch;  // a scalar property's value, read out of its typed storage
    for (size_t i = 0; i < properties.size(); ++i) {
        const PropertyInfo& p = properties[i];
        if (ignored && ignored[i]) continue;
        if (p.IsBag() && depth + 1 <= max_nesting_depth) {
            // Most properties: a scalar written from the bytes it is kept in, a text from its Value,
            // without a copy.
            const SlotPlace at = p.place(const_cast<ObjectBase&>(obj));
            const bool skipsZero = isIrgoneNull && !isSimpleList && IgnoreNull;
            if (const void* bytes = SlotRef::DeclaredBytes(at, p.type->bagKind); bytes && !skipsZero) {
                if (!isSimpleList) writer.WritePropertyName(p.name);
                WriteScalarValue(*p.type, p.type->bagKind, bytes, writer);
                continue;
            }
            const Value& stored = p.slot(const_cast<ObjectBase&>(obj)).Peek(scratch);
            const Value zero = stored.IsAbsent() ? DefaultOf(p.type->bagKind) : Value();
            const Value& v = stored.IsAbsent() ? zero : stored;
            if (skipsZero && (v.IsNull() || (!p.type->isEnum && !IsWrittenBag(v))))
                continue;
            if (!isSimpleList) writer.WritePropertyName(p.name);
            WriteBagValue(*p.type, v, writer);
            continue;
        }
        const PropertyValue v = p.Get(obj);  // once: a text value is a copy
        if (isIrgoneNull && !isSimpleList && !WritesValue(p, v)) continue;
        if (!isSimpleList) writer.WritePropertyName(p.name);
        WriteValue(v, *p.type, writer, depth + 1, true, false);
    }
    if (cls.keepsUnknownMembers()) {
        if (const ExtDictionary* ext = obj.FindExtDic()) {
            for (const auto& [key, v] : *ext) {
                if (cls.Find(key) && !IsIgnored(key)) continue;
                if (depth + 1 > max_nesting_depth)
                    Fail(Format("Max allowed object depth reached while trying to export from type {0}",
                                ValueKindName(v.kind())));
                if (!isSimpleList) writer.WritePropertyName(key);
                WriteBag(v, writer);
            }
        }
    }
    writer.WriteObjectEnd();
}

// ---------------------------------------------------------------- typed reading

void JsonMapper::CountRecord(size_t inList) {
    if (MaxListRecords && inList > MaxListRecords)
        Fail(Format("A list holds more than {0} records", MaxListRecords));
    if (MaxRecords && ++records_ > MaxRecords) Fail(Format("The text holds more than {0} records", MaxRecords));
}

void JsonMapper::CheckEnd(JsonReader& reader) const {
    if (WholeText && !reader.AtEndOfText()) Fail("Text follows the JSON value");
}

PropertyValue JsonMapper::ReadValue(const TypeInfo& inst_type, std::string_view json) {
    JsonReader reader(json);
    bool arrayEnd = false;
    records_ = 0;
    try {
        PropertyValue v = ReadTyped(inst_type, reader, nullptr, false, false, false, arrayEnd);
        CheckEnd(reader);
        return v;
    } catch (JsonException& e) {
        reader.Locate(e);
        throw;
    }
}

PropertyValue JsonMapper::ReadTyped(const TypeInfo& type, JsonReader& reader, Names* names, bool isCopyFiled,
                                    bool isSimplifyList, bool tokenRead, bool& arrayEnd) {
    if (!tokenRead) ReadToken(reader);
    JsonToken token = reader.Token();
    switch (token) {
        case JsonToken::ArrayEnd: arrayEnd = true; return PropertyValue();
        case JsonToken::PropertyName:
        case JsonToken::ObjectEnd: return PropertyValue();
        case JsonToken::Null:
            if (type.kind != TypeKind::Bag || type.bagKind == ValueKind::Text) return PropertyValue(Value::Null());
            Fail(Format("Can't assign null to an instance of type {0}", TypeName(type)));
        case JsonToken::ArrayStart: {
            if (type.kind == TypeKind::Json) {
                bool end = false;
                PropertyValue p;
                auto data = std::make_shared<JsonData>();
                ReadUntyped(*data, reader, nullptr, false, false, true, end);
                p.object = std::move(data);
                p.type = &type;
                return p;
            }
            if (type.kind != TypeKind::List) Fail(Format("Type {0} can't act as an array", TypeName(type)));
            PropertyValue list;
            list.object = type.create();
            list.type = &type;
            Names itemNames;
            for (size_t read = 0;; ++read) {
                bool end = false;
                PropertyValue item =
                    ReadTyped(*type.element, reader, &itemNames, read == 0, read > 0 && SimplifyList, false, end);
                if (end) break;
                CountRecord(read + 1);
                type.add(list.object.get(), std::move(item));  // an item of another type is ignored
            }
            return list;
        }
        case JsonToken::ObjectStart: {
            PropertyValue p;
            switch (type.kind) {
                case TypeKind::Record: {
                    const ClassInfo* cls = type.recordClass ? type.recordClass() : nullptr;
                    if (!cls || !cls->CanCreate()) Fail(Format("Can't create an instance of type {0}", TypeName(type)));
                    p.record = cls->Create();
                    ReadMembers(*cls, *p.record, reader, names, isCopyFiled, isSimplifyList);
                    return p;
                }
                case TypeKind::Dictionary: {
                    auto dic = std::make_shared<Dictionary>();
                    for (;;) {
                        ReadToken(reader);
                        if (reader.Token() == JsonToken::ObjectEnd) break;
                        if (reader.Token() != JsonToken::PropertyName) Fail("A dictionary entry has no key");
                        std::string key(reader.StringValue());
                        CountRecord(0);
                        bool end = false;
                        JsonData data;
                        ReadUntyped(data, reader, nullptr, false, false, false, end);
                        dic->Set(key, std::move(data));
                    }
                    p.object = std::move(dic);
                    p.type = &type;
                    return p;
                }
                case TypeKind::Json: {
                    bool end = false;
                    // With the list's names: a compact list of untyped records reads like one of records.
                    auto data = std::make_shared<JsonData>();
                    ReadUntyped(*data, reader, names, isCopyFiled, isSimplifyList, true, end);
                    p.object = std::move(data);
                    p.type = &type;
                    return p;
                }
                default: Fail(Format("Type {0} can't act as an object", TypeName(type)));
            }
        }
        default: break;
    }
    if (!IsScalar(token)) FailEnd();
    if (type.kind == TypeKind::Json) {
        PropertyValue p;
        auto data = std::make_shared<JsonData>();
        TokenData(reader, *data);
        p.object = std::move(data);
        p.type = &type;
        return p;
    }
    if (token == JsonToken::Single && type.kind == TypeKind::Bag && type.bagKind == ValueKind::Double) {
        // A fraction arrives in single precision; a double member takes it from the text instead,
        // so that what a double member writes reads back unchanged.
        std::string_view text = reader.RawNumber();
        double d = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), d).ec == std::errc())
            return PropertyValue(Value(d));
    }
    Value out;
    if (IsSignedLongEnum(type) && token == JsonToken::Long && reader.LongIsUnsigned())
        return PropertyValue(Value(static_cast<int64_t>(reader.ULongValue())));
    if (type.kind != TypeKind::Bag || !Import(TokenValue(reader), type.bagKind, out)) FailAssign(reader, type);
    return PropertyValue(std::move(out));
}

// Walks the members of an object whose opening brace was read. A later record of a compact list
// (names from its first record) is read by position, unless it kept its names; any other object by
// name. For each member `key(position, name)` runs while the name is at hand (position: the index
// into `names` of a bare value, or kNamedMember), then `value()` reads the value whose first token
// was read. `isStringAt(i)` tells whether the value at i is a string, which the parse switch must
// know before the value is read.
template <class IsStringAt, class Key, class ReadMemberValue>
void JsonMapper::ReadObjectBody(JsonReader& reader, Names* names, bool isCopyFiled, bool isSimplifyList,
                                IsStringAt isStringAt, Key key, ReadMemberValue value) {
    if (isSimplifyList && names && !names->names.empty()) {
        reader.SwitchSimpleList(isStringAt(0));
        ReadToken(reader);
        // "{}": a later record that kept its names and has none, as the named writer leaves an
        // all-zero record.
        if (reader.Token() == JsonToken::ObjectEnd) {
            reader.SwitchSimpleList(false);
            return;
        }
        if (reader.Token() != JsonToken::PropertyName) {
            for (size_t i = 0; i < names->names.size(); ++i) {
                if (i > 0) {
                    reader.SwitchSimpleList(isStringAt(i));
                    ReadToken(reader);
                }
                JsonToken t = reader.Token();
                if (t == JsonToken::ObjectEnd || t == JsonToken::ArrayEnd || t == JsonToken::PropertyName)
                    Fail("A compact record holds fewer values than its list's first record has names");
                key(i, std::string_view(names->names[i]));
                value();
            }
            reader.SwitchSimpleList(false);
            ReadToken(reader);
            if (reader.Token() != JsonToken::ObjectEnd)
                Fail("A compact record holds more values than its list's first record has names");
            return;
        }
        reader.SwitchSimpleList(false);  // a later record that kept its names
    } else {
        reader.SwitchSimpleList(false);
        ReadToken(reader);
    }
    bool record = names && isCopyFiled;
    for (;;) {
        JsonToken t = reader.Token();
        if (t == JsonToken::ObjectEnd) return;
        if (t != JsonToken::PropertyName) Fail(Format("A member name was expected, not '{0}'", reader.ValueText()));
        std::string_view name = reader.StringValue();  // valid until the next Read
        bool recorded = record && !name.empty();
        if (recorded) {
            CountRecord(0);  // the names are held for the whole list
            names->Add(name, JsonType::String);
        }
        key(kNamedMember, name);
        ReadToken(reader);
        if (recorded) names->kinds.back() = KindOfToken(reader.Token());
        value();
        reader.SwitchSimpleList(false);
        ReadToken(reader);
    }
}

void JsonMapper::ReadMembers(const ClassInfo& cls, ObjectBase& obj, JsonReader& reader, Names* names, bool isCopyFiled,
                             bool isSimplifyList) {
    if (isSimplifyList && names) names->Resolve(cls);
    auto isStringAt = [&](size_t i) {
        const PropertyInfo* p = names->props[i];
        return names->IsStringAt(i) || (p && p->type->kind == TypeKind::Bag && p->type->bagKind == ValueKind::Text);
    };
    const PropertyInfo* p = nullptr;
    std::string unknownName;  // kept only for an unknown member of a record that saves them
    // Members mostly come in the order the writer writes them: the property after the last one
    // found is tried with one compare before the hashed lookup.
    const std::span<const PropertyInfo> properties = cls.properties();
    size_t next = 0;
    auto key = [&](size_t position, std::string_view name) {
        if (position != kNamedMember)
            p = names->props[position];
        else if (next < properties.size() && properties[next].name == name)
            p = &properties[next];
        else
            p = cls.Find(name);
        if (p && position == kNamedMember) next = static_cast<size_t>(p - properties.data()) + 1;
        unknownName.clear();
        if (!p && cls.keepsUnknownMembers()) unknownName.assign(name);
    };
    auto value = [&] {
        bool end = false;
        if (p && p->CanWrite()) {
            // Most members: a scalar of the property's own kind goes into its slot as read, when no
            // one watches the record's changes (none can yet for a record being read). Any other
            // (a conversion, null, an error) takes the general way.
            if (p->IsBag() && AssignToken(reader, p->type->bagKind, *p, obj)) return;
            p->Set(obj, ReadTyped(*p->type, reader, nullptr, false, false, true, end));
            return;
        }
        JsonData data;
        ReadUntyped(data, reader, nullptr, false, false, true, end);
        if (!unknownName.empty()) {
            if (auto* ext = dynamic_cast<IObjectBase*>(&obj); ext && ext->IsSaveMember()) {
                CountRecord(0);
                ext->SetExtObjectValue(unknownName, data.toValueObject());
            }
        }
    };
    ReadObjectBody(reader, names, isCopyFiled, isSimplifyList, isStringAt, key, value);
}

// ---------------------------------------------------------------- untyped reading

JsonData JsonMapper::ToWrapper(std::string_view json) {
    JsonReader reader(json);
    bool arrayEnd = false;
    records_ = 0;
    try {
        JsonData d;
        ReadUntyped(d, reader, nullptr, false, false, false, arrayEnd);
        CheckEnd(reader);
        return d;
    } catch (JsonException& e) {
        reader.Locate(e);
        throw;
    }
}

uint32_t& JsonMapper::Hint(std::vector<uint32_t>& hints, size_t depth) {
    if (hints.size() <= depth) hints.resize(depth + 1, 0);
    return hints[depth];
}

// Fills `out`, which is empty: members and elements are built where they stay, with no
// temporary to move.
void JsonMapper::ReadUntyped(JsonData& out, JsonReader& reader, Names* names, bool isCopyFiled, bool isSimplifyList,
                             bool tokenRead, bool& arrayEnd) {
    if (!tokenRead) ReadToken(reader);
    switch (reader.Token()) {
        case JsonToken::ArrayEnd: arrayEnd = true; return;
        case JsonToken::Null:
        case JsonToken::PropertyName:
        case JsonToken::ObjectEnd: return;
        case JsonToken::ArrayStart: {
            // Siblings at one depth tend to have one size: reserve what the last one had.
            size_t depth = depth_++;
            std::vector<JsonData> elements;
            // One more than that: the closing bracket is read into a slot that is dropped again.
            elements.reserve(Hint(elementHints_, depth) + 1);
            std::unique_ptr<Names> itemNames;
            if (SimplifyList) itemNames = std::make_unique<Names>();
            for (size_t read = 0;; ++read) {
                bool end = false;
                JsonData& e = elements.emplace_back();
                ReadUntyped(e, reader, itemNames.get(), read == 0, read > 0 && SimplifyList, false, end);
                if (end) {
                    elements.pop_back();
                    break;
                }
                CountRecord(read + 1);
            }
            --depth_;
            Hint(elementHints_, depth) = static_cast<uint32_t>(elements.size());
            out = JsonData::FromElements(std::move(elements));
            return;
        }
        case JsonToken::ObjectStart: {
            size_t depth = depth_++;
            std::vector<JsonDataMember> members;
            members.reserve(Hint(memberHints_, depth));
            auto isStringAt = [&](size_t i) { return names->IsStringAt(i); };
            // Built in place: nested values fill vectors of their own, so the member stays put.
            auto key = [&](size_t, std::string_view name) {
                CountRecord(0);
                members.emplace_back(name);
            };
            auto value = [&] {
                JsonData& v = members.back().value;
                if (reader.Token() != JsonToken::ArrayStart && reader.Token() != JsonToken::ObjectStart) {
                    TokenData(reader, v);  // most members: no call down for a scalar
                    return;
                }
                bool end = false;
                ReadUntyped(v, reader, nullptr, false, false, true, end);
            };
            ReadObjectBody(reader, names, isCopyFiled, isSimplifyList, isStringAt, key, value);
            --depth_;
            Hint(memberHints_, depth) = static_cast<uint32_t>(members.size());
            out = JsonData::FromMembers(std::move(members));
            return;
        }
        default: TokenData(reader, out); return;
    }
}

}  // namespace Zentro::Glimmark::Model
