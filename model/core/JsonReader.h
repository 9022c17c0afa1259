#pragma once
// Pull reader of the JSON dialect: one token per Read, no allocation per token.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "model/core/Errors.h"
#include "model/core/JsonToken.h"
#include "model/core/Lexer.h"

namespace Zentro::Glimmark::Model {

class JsonReader {
public:
    // The text must outlive the reader; a temporary string is refused at compile time.
    explicit JsonReader(std::string_view text);
    explicit JsonReader(const char* text) : JsonReader(text ? std::string_view(text) : std::string_view()) {}
    JsonReader(std::string&& text) = delete;
    // Reads the source whole; a null source is an ArgumentError naming "reader".
    explicit JsonReader(std::istream* source);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    bool AllowComments() const { return lexer_.AllowComments(); }
    void AllowComments(bool allow) { lexer_.AllowComments(allow); }
    bool AllowSingleQuotedStrings() const { return lexer_.AllowSingleQuotedStrings(); }
    void AllowSingleQuotedStrings(bool allow) { lexer_.AllowSingleQuotedStrings(allow); }
    bool SkipNonMembers() const { return skip_non_members_; }
    void SkipNonMembers(bool skip) { skip_non_members_ = skip; }

    // Advances to the next token; false once the input is exhausted. After a complete text
    // the next Read starts a new text in the same input. Malformed input throws JsonException,
    // after which the reader counts as exhausted.
    bool Read() {
        if (end_of_input_) return false;
        end_of_json_ = false;
        token_ = JsonToken::None;
        return Step();
    }
    JsonToken Token() const { return token_; }
    bool EndOfJson() const { return end_of_json_; }
    bool EndOfInput() const { return end_of_input_; }
    void Close() { end_of_input_ = true; }

    // On: a string right after an opening brace is a bare value, not a member name.
    // Stays as set; it only matters at the first symbol of an object.
    void SwitchSimpleList(bool isList) { simple_list_ = isList; }

    // The token's value; each throws InvalidOperationError when the token holds no such value.
    // StringValue (PropertyName or String) is valid until the next Read.
    // Inline, as the mapper calls them once per token.
    std::string_view StringValue() const {
        Require(token_ == JsonToken::String || token_ == JsonToken::PropertyName, "a string");
        return lexer_.StringValue();
    }
    int32_t IntValue() const {
        Require(token_ == JsonToken::Int, "an int");
        return static_cast<int32_t>(value_.i);
    }
    // A Long that fits 64 signed bits.
    int64_t LongValue() const {
        Require(token_ == JsonToken::Long && !long_is_unsigned_, "a long");
        return value_.i;
    }
    bool LongIsUnsigned() const { return token_ == JsonToken::Long && long_is_unsigned_; }
    // A Long beyond the signed range.
    uint64_t ULongValue() const {
        Require(LongIsUnsigned(), "an unsigned long");
        return value_.u;
    }
    float SingleValue() const {
        Require(token_ == JsonToken::Single, "a single");
        return value_.f;
    }
    double DoubleValue() const {
        Require(token_ == JsonToken::Double, "a double");
        return value_.d;
    }
    bool BoolValue() const {
        Require(token_ == JsonToken::Boolean, "a boolean");
        return value_.b;
    }
    // A number token's text as written, valid until the next Read: a double member reads a
    // fraction from it at full precision.
    std::string_view RawNumber() const {
        Require(token_ == JsonToken::Int || token_ == JsonToken::Long || token_ == JsonToken::Single ||
                    token_ == JsonToken::Double,
                "a number");
        return lexer_.StringValue();
    }
    // The value as text for messages: 1.5 -> "1.5", true -> "True", a string as is; empty without a value.
    std::string ValueText() const;
    // Gives an error that has no position yet the position of the last token.
    void Locate(JsonException& e) const;
    // True when only white space and comments follow the last token.
    bool AtEndOfText() { return lexer_.AtEnd(); }

private:
    // Where the parse stands: what the next input symbol may be.
    enum class State : uint8_t {
        Text,         // the start of a text: '[' or '{'
        ArrayFirst,   // after '[': a value or ']'
        ArrayValue,   // after ',' in an array: a value
        ArrayNext,    // after an array element: ',' or ']'
        ObjectFirst,  // after '{': a member name, a bare value or '}'
        PairName,     // after ',' among members: a member name
        PairColon,    // after a member name: ':'
        PairValue,    // after ':': a value
        PairNext,     // after a member's value: ',' or '}'
        BareValue,    // after ',' among bare values: a value or '}'
        BareNext,     // after a bare value: ',' or '}'
    };
    static constexpr int kMaxDepth = 100;  // the outermost container has depth 0

    bool Step();  // marks the input exhausted when a token is malformed
    bool StepTokens();
    bool StartValue(int symbol);
    bool PropertyName();
    bool Open(JsonToken token, State first);
    bool CloseContainer(JsonToken token);
    void AfterValue();
    void ProcessNumber(std::string_view text);
    void ProcessFraction(std::string_view text);
    static void Require(bool holds, const char* what) {
        if (!holds) FailHold(what);
    }
    [[noreturn]] static void FailHold(const char* what);

    std::string owned_text_;  // the text read from a stream
    Lexer lexer_;
    std::array<State, kMaxDepth + 1> next_{};  // per open container: the state after one of its values
    int depth_ = 0;
    State state_ = State::Text;
    JsonToken token_ = JsonToken::None;
    union {
        int64_t i;
        uint64_t u;
        float f;
        double d;
        bool b;
    } value_{};
    bool long_is_unsigned_ = false;
    bool simple_list_ = false;
    bool end_of_json_ = false;
    bool end_of_input_ = false;
    bool skip_non_members_ = true;
};

}  // namespace Zentro::Glimmark::Model
