#pragma once
// Turns records, lists, dictionaries and plain values into JSON text of the dialect and back,
// driven by the record descriptors. One mapper serves one call.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/JsonData.h"
#include "model/core/JsonReader.h"
#include "model/core/JsonWriter.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark::Model {

class JsonMapper {
public:
    static constexpr int32_t max_nesting_depth = 100;

    JsonMapper() = default;
    bool IgnoreNull = false;
    // Lists of records written and read in the compact form.
    bool SimplifyList = false;
    // Property names never written; null = none.
    const std::vector<std::string>* ignoreFields = nullptr;
    // Reading bounds, 0 for none: the elements one array may hold, and the array elements, untyped
    // object members, member names a list keeps from its first record and members a record keeps
    // undeclared, that one text may yield. Counted while reading, so a text past a bound
    // throws JsonException naming it before the memory is taken.
    size_t MaxListRecords = 0;
    size_t MaxRecords = 0;
    // Reading: only white space (and comments, where allowed) may follow the value.
    bool WholeText = false;

    // Writing: `declared` is the value's declared type (lists and dictionaries need it).
    std::string ToJson(const PropertyValue& value, const TypeInfo& declared);
    void WriteValue(const PropertyValue& value, const TypeInfo& declared, JsonWriter& writer, int32_t depth,
                    bool isIrgoneNull, bool isSimpleList);
    bool checkWrite(const PropertyInfo& p_data, const ObjectBase& obj) const;

    // Reading into a declared type: the text's first value (WholeText: its only value).
    PropertyValue ReadValue(const TypeInfo& inst_type, std::string_view json);
    // Untyped reading (compact lists expanded when SimplifyList is on).
    JsonData ToWrapper(std::string_view json);

private:
    struct Names;  // the member names (and their JSON kinds) of a compact list's first record
    void WriteRecord(const ObjectBase& obj, JsonWriter& writer, int32_t depth, bool isIrgoneNull, bool isSimpleList);
    void WriteList(const PropertyValue& value, const TypeInfo& declared, JsonWriter& writer, int32_t depth);
    bool IsIgnored(std::string_view name) const;
    // Per property of cls, whether the ignore list names it (null: no list); worked out once per
    // class and call, and valid for the whole call.
    const uint8_t* IgnoredProperties(const ClassInfo& cls);
    // checkWrite over a value already read.
    bool WritesValue(const PropertyInfo& p_data, const PropertyValue& v) const;

    PropertyValue ReadTyped(const TypeInfo& type, JsonReader& reader, Names* names, bool isCopyFiled,
                            bool isSimplifyList, bool tokenRead, bool& arrayEnd);
    static constexpr size_t kNamedMember = static_cast<size_t>(-1);
    template <class IsStringAt, class Key, class ReadMemberValue>
    void ReadObjectBody(JsonReader& reader, Names* names, bool isCopyFiled, bool isSimplifyList, IsStringAt isStringAt,
                        Key key, ReadMemberValue value);
    void ReadMembers(const ClassInfo& cls, ObjectBase& obj, JsonReader& reader, Names* names, bool isCopyFiled,
                     bool isSimplifyList);
    void ReadUntyped(JsonData& out, JsonReader& reader, Names* names, bool isCopyFiled, bool isSimplifyList,
                     bool tokenRead, bool& arrayEnd);

    // The untyped reader reserves for each array or object what its last sibling at the same depth
    // held: rows of one list have one size, so most containers are allocated once, at their size.
    static uint32_t& Hint(std::vector<uint32_t>& hints, size_t depth);
    // Counts one more value held: the `inList`-th element of an array, or an untyped member.
    void CountRecord(size_t inList);
    void CheckEnd(JsonReader& reader) const;
    std::vector<std::pair<const ClassInfo*, std::vector<uint8_t>>> ignored_;
    size_t records_ = 0;
    size_t depth_ = 0;
    std::vector<uint32_t> elementHints_;
    std::vector<uint32_t> memberHints_;
};

}  // namespace Zentro::Glimmark::Model
