#include "model/core/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "model/core/Errors.h"
#include "model/core/Utf16.h"

namespace Zentro::Glimmark::Model {

namespace {

// The letter after the backslash for each escaped byte; 0 for bytes written as they are.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> table{};
    table['"'] = '"';
    table['\\'] = '\\';
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['\n'] = 'n';
    table['\r'] = 'r';
    table['\t'] = 't';
    return table;
}();

// The high bit of each byte of x that is zero; exact, no carries between bytes.
uint64_t ZeroBytes(uint64_t x) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Whether any of the eight bytes at p may need an escape: a control character, '"' or '\\'.
bool MayNeedEscape(const char* p) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (ZeroBytes(word & (kOnes * 0xE0)) | ZeroBytes(word ^ (kOnes * '"')) | ZeroBytes(word ^ (kOnes * '\\'))) != 0;
}

template <class T>
std::string_view IntegerText(char (&buffer)[24], T value) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string_view(buffer, static_cast<size_t>(result.ptr - buffer));
}

// Room for the largest double in fixed notation: 309 integer digits, the point and six decimals.
constexpr size_t kFractionTextSize = 330;

// A finite, non-zero value reduced to `significant` digits, then rounded half away from
// zero to exactly `decimals` decimals. Returns the text's length.
size_t FractionText(char* out, double value, int significant, int decimals) {
    char scientific[40];  // [-]d.ddde[+-]xxx
    const char* const sci_end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, significant - 1)
            .ptr;
    const char* p = scientific;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[24];
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    ++p;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, sci_end, exponent);

    // round(|value| * 10^decimals) as a digit string in [begin, end), one spare byte in front for a carry.
    char scaled[kFractionTextSize];
    char* begin = scaled + 1;
    char* end = begin;
    const int shift = exponent - (count - 1) + decimals;
    if (shift >= 0) {
        std::memcpy(end, digits, static_cast<size_t>(count));
        end += count;
        std::memset(end, '0', static_cast<size_t>(shift));
        end += shift;
    } else if (const int keep = count + shift; keep >= 0) {
        std::memcpy(end, digits, static_cast<size_t>(keep));
        end += keep;
        if (digits[keep] >= '5') {
            char* q = end;
            while (q != begin && q[-1] == '9') *--q = '0';
            if (q == begin) {
                *--begin = '1';
            } else {
                ++q[-1];
            }
        }
    }

    char* o = out;
    if (negative) *o++ = '-';
    const int length = static_cast<int>(end - begin);
    if (length > decimals) {
        const size_t whole = static_cast<size_t>(length - decimals);
        std::memcpy(o, begin, whole);
        o += whole;
        *o++ = '.';
        std::memcpy(o, begin + whole, static_cast<size_t>(decimals));
        o += decimals;
    } else {
        *o++ = '0';
        *o++ = '.';
        std::memset(o, '0', static_cast<size_t>(decimals - length));
        o += decimals - length;
        std::memcpy(o, begin, static_cast<size_t>(length));
        o += length;
    }
    return static_cast<size_t>(o - out);
}

}  // namespace

JsonWriter::JsonWriter() { Reset(); }

JsonWriter::JsonWriter(std::string* sink) : sink_(sink) {
    if (sink == nullptr) throw ArgumentError("Value cannot be null", "writer");
    Reset();
}

void JsonWriter::IndentValue(int value) {
    if (value < 0) throw ArgumentError("The indentation can't be negative", "value");
    indent_value_ = value;
}

void JsonWriter::Reset() {
    contexts_.clear();
    contexts_.emplace_back();
    has_reached_end_ = false;
    if (!sink_) own_.clear();
}

void JsonWriter::CheckPlace(Condition condition, const WriterContext& context) const {
    if (has_reached_end_) throw JsonException("A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray:
            if (!context.InArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!context.InObject || context.ExpectingValue) throw JsonException("Can't close an object here");
            break;
        case Condition::Property:
            if (!context.InObject || context.ExpectingValue) throw JsonException("Can't add a property here");
            break;
        case Condition::Value:  // never refused: in an object without a name it is a bare value
            break;
    }
}

// Validates, counts the item and writes what goes before it: a comma after the first item
// (none before a closing bracket) and, pretty printed, a line feed and the indentation.
// Nothing goes between a member name and its value.
WriterContext& JsonWriter::BeginItem(Condition condition) {
    WriterContext& context = contexts_.back();
    if (validate_) CheckPlace(condition, context);
    if (context.ExpectingValue) return context;
    ++context.Count;
    const bool closing = condition == Condition::InArray || condition == Condition::InObject;
    std::string& out = Out();
    if (!closing && context.Count > 1) out.push_back(',');
    if (pretty_print_) {
        out.push_back('\n');
        if (!closing) PutIndent(out);
    }
    return context;
}

void JsonWriter::PutIndent(std::string& out) const {
    out.append(static_cast<size_t>(indent_value_) * (contexts_.size() - 1), ' ');
}

void JsonWriter::PutString(std::string_view text) {
    std::string& out = Out();
    // Most texts (every member name) need no escape: one resize and one copy.
    bool plain = true;
    size_t i = 0;
    for (; plain && i + 8 <= text.size(); i += 8) plain = !MayNeedEscape(text.data() + i);
    for (; plain && i < text.size(); ++i) plain = kEscapes[static_cast<unsigned char>(text[i])] == 0;
    if (plain) {
        const size_t at = out.size();
        out.resize(at + text.size() + 2);
        char* w = out.data() + at;
        *w = '"';
        if (!text.empty()) std::memcpy(w + 1, text.data(), text.size());
        w[text.size() + 1] = '"';
        return;
    }
    out.push_back('"');
    const char* run = text.data();
    const char* p = run;
    const char* const end = run + text.size();
    while (p != end) {
        if (end - p >= 8 && !MayNeedEscape(p)) {
            p += 8;
            continue;
        }
        for (const char* const stop = end - p >= 8 ? p + 8 : end; p != stop; ++p) {
            const char escape = kEscapes[static_cast<unsigned char>(*p)];
            if (escape == 0) continue;
            out.append(run, static_cast<size_t>(p - run));
            const char pair[] = {'\\', escape};
            out.append(pair, 2);
            run = p + 1;
        }
    }
    out.append(run, static_cast<size_t>(end - run));
    out.push_back('"');
}

void JsonWriter::WriteValueText(std::string_view text) {
    WriterContext& context = BeginItem(Condition::Value);
    Out().append(text);
    context.ExpectingValue = false;
}

void JsonWriter::Write(bool value) { WriteValueText(value ? "true" : "false"); }

void JsonWriter::Write(int32_t value) {
    char buffer[24];
    WriteValueText(IntegerText(buffer, value));
}

void JsonWriter::Write(int64_t value) {
    char buffer[24];
    WriteValueText(IntegerText(buffer, value));
}

void JsonWriter::Write(uint64_t value) {
    char buffer[24];
    WriteValueText(IntegerText(buffer, value));
}

void JsonWriter::Write(float value) { WriteFraction(value, 7, 4); }

void JsonWriter::Write(double value) { WriteFraction(value, 15, 6); }

void JsonWriter::WriteFraction(double value, int significant, int decimals) {
    if (!std::isfinite(value)) throw JsonException("NaN or infinity can't be written as JSON");
    if (value == 0) {
        WriteValueText("0.0");
        return;
    }
    char text[kFractionTextSize];
    WriteValueText(std::string_view(text, FractionText(text, value, significant, decimals)));
}

void JsonWriter::Write(std::string_view value) {
    WriterContext& context = BeginItem(Condition::Value);
    PutString(value);
    context.ExpectingValue = false;
}

void JsonWriter::Write(const char* value) {
    if (value == nullptr) {
        WriteNull();
    } else {
        Write(std::string_view(value));
    }
}

void JsonWriter::WriteNull() { WriteValueText("null"); }

void JsonWriter::Open(char bracket, bool array) {
    BeginItem(Condition::Value);
    Out().push_back(bracket);
    WriterContext& context = contexts_.emplace_back();
    context.InArray = array;
    context.InObject = !array;
    context.InListObject = !array;
}

void JsonWriter::Close(char bracket, Condition condition) {
    BeginItem(condition);
    // Without validation a stray close must not pop the top level.
    if (contexts_.size() > 1) {
        contexts_.pop_back();
        if (contexts_.size() == 1) has_reached_end_ = true;
    }
    contexts_.back().ExpectingValue = false;
    std::string& out = Out();
    if (pretty_print_) PutIndent(out);
    out.push_back(bracket);
}

void JsonWriter::WriteArrayStart() { Open('[', true); }

void JsonWriter::WriteArrayEnd() { Close(']', Condition::InArray); }

void JsonWriter::WriteObjectStart(bool /*isListObject*/) { Open('{', false); }

void JsonWriter::WriteObjectEnd() { Close('}', Condition::InObject); }

void JsonWriter::WritePropertyName(std::string_view property_name) {
    WriterContext& context = BeginItem(Condition::Property);
    PutString(property_name);
    if (pretty_print_) {
        const int length = static_cast<int>(Utf16Length(property_name));
        if (length > context.Padding) context.Padding = length;
        Out().append(static_cast<size_t>(context.Padding - length), ' ');
        Out().append(": ");
    } else {
        Out().push_back(':');
    }
    context.ExpectingValue = true;
}

}  // namespace Zentro::Glimmark::Model
