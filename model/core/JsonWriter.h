#pragma once
// Writer of the JSON dialect: fixed decimals for fractions, minimal escaping, bare values in objects.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/WriterContext.h"

namespace Zentro::Glimmark::Model {

class JsonWriter {
public:
    JsonWriter();  // writes into its own buffer
    // Appends to *sink; a null sink is an ArgumentError naming "writer".
    explicit JsonWriter(std::string* sink);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    JsonWriter(JsonWriter&&) = default;
    JsonWriter& operator=(JsonWriter&&) = default;

    int IndentValue() const { return indent_value_; }
    void IndentValue(int value);
    bool PrettyPrint() const { return pretty_print_; }
    void PrettyPrint(bool pretty) { pretty_print_ = pretty; }
    bool Validate() const { return validate_; }
    void Validate(bool validate) { validate_ = validate; }

    void Write(bool value);
    void Write(int32_t value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(float value);   // four decimals; NaN and infinity throw JsonException
    void Write(double value);  // six decimals; NaN and infinity throw JsonException
    void Write(std::string_view value);
    void Write(const char* value);  // null writes null
    void WriteNull();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WriteObjectStart(bool isListObject = false);  // every object may hold bare values
    void WriteObjectEnd();
    void WritePropertyName(std::string_view property_name);

    // Starts over: no open contexts, and an empty own buffer (an outside sink keeps its text).
    void Reset();
    // The own buffer's text; empty when writing to an outside sink.
    std::string ToString() const { return sink_ ? std::string() : own_; }

private:
    enum class Condition { InArray, InObject, Property, Value };

    std::string& Out() { return sink_ ? *sink_ : own_; }
    void CheckPlace(Condition condition, const WriterContext& context) const;
    WriterContext& BeginItem(Condition condition);
    void PutIndent(std::string& out) const;
    void PutString(std::string_view text);
    void WriteValueText(std::string_view text);
    void WriteFraction(double value, int significant, int decimals);
    void Open(char bracket, bool array);
    void Close(char bracket, Condition condition);

    std::string own_;
    std::string* sink_ = nullptr;          // null: write to own_
    std::vector<WriterContext> contexts_;  // [0] is the top level
    bool has_reached_end_ = false;
    int indent_value_ = 4;
    bool pretty_print_ = false;
    bool validate_ = true;
};

}  // namespace Zentro::Glimmark::Model
