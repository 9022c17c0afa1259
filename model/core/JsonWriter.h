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
    // Appends to *sink; a null sink is an ArgumentError naming "writer". The text is gathered in the
    // own buffer and reaches the sink with each complete top-level value, before an error is
    // thrown, on Reset and when the writer ends.
    explicit JsonWriter(std::string* sink);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    JsonWriter(JsonWriter&& other) noexcept;
    JsonWriter& operator=(JsonWriter&& other) noexcept;
    ~JsonWriter();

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
    std::string ToString() const { return sink_ ? std::string() : std::string(own_.data(), used_); }

private:
    enum class Condition { InArray, InObject, Property, Value };

    // Room for n more bytes at the end of the text; the caller moves used_ past what it wrote.
    char* Room(size_t n) {
        if (own_.size() - used_ < n) Grow(n);
        return own_.data() + used_;
    }
    void Grow(size_t n);
    void Put(char c) { *Room(1) = c, ++used_; }
    void Put(std::string_view text);
    void Flush();
    void CheckPlace(Condition condition, const WriterContext& context);
    [[noreturn]] void Refuse(const char* message);
    WriterContext& BeginItem(Condition condition);
    void EndValue(WriterContext& context);
    void PutIndent();
    void PutString(std::string_view text);
    void WriteValueText(std::string_view text);
    void WriteFraction(double value, int significant, int decimals);
    template <class T>
    void WriteInteger(T value);
    void Open(char bracket, bool array);
    void Close(char bracket, Condition condition);

    // The text is own_[0, used_); the rest of own_ is room, so a write costs no size check per byte.
    // The room is handed from one writer to the next on a thread (see the constructor), so a text
    // costs one allocation of its own size and no growth.
    std::string own_;
    size_t used_ = 0;
    std::string* sink_ = nullptr;          // null: the text stays in own_
    std::vector<WriterContext> contexts_;  // [0] is the top level
    bool has_reached_end_ = false;
    int indent_value_ = 4;
    bool pretty_print_ = false;
    bool validate_ = true;
};

}  // namespace Zentro::Glimmark::Model
