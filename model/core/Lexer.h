#pragma once
// Tokenizer of the JSON dialect: comments, single-quoted strings and lenient escapes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zentro::Glimmark::Model {

class Lexer {
public:
    // The text must outlive the lexer.
    explicit Lexer(std::string_view text);

    bool AllowComments() const { return allow_comments_; }
    void AllowComments(bool allow) { allow_comments_ = allow; }
    bool AllowSingleQuotedStrings() const { return allow_single_quoted_strings_; }
    void AllowSingleQuotedStrings(bool allow) { allow_single_quoted_strings_ = allow; }
    bool EndOfInput() const { return end_of_input_; }

    // Reads the next token; false once only white space and comments remain.
    // Throws JsonException at a character that begins no token and at a truncated token.
    bool NextToken();
    // A ParserToken value or a character code. A whole string comes as one '"' token.
    int Token() const { return token_; }
    // A string's content with escapes resolved, or a number's text; valid until the next token.
    std::string_view StringValue() const { return string_value_; }
    // Of the last number token: whether it has neither fraction nor exponent, whether it has an
    // exponent, the count of its integer and of its fraction digits, and the value of all those digits
    // as one integer (exact up to 19 digits), without the sign.
    bool NumberIsWhole() const { return number_is_whole_; }
    bool NumberHasExponent() const { return number_has_exponent_; }
    size_t NumberDigits() const { return number_digits_; }
    size_t NumberDecimals() const { return number_decimals_; }
    uint64_t NumberMagnitude() const { return number_magnitude_; }
    bool NumberIsNegative() const { return number_negative_; }
    // True when only white space and comments remain; leaves any other input for NextToken.
    bool AtEnd();
    // True when the next token is this single character; reads nothing.
    bool NextIs(char symbol) { return SkipSpace() && pos_ < end_ && *pos_ == symbol; }
    // The next byte when one follows (white space and comments not skipped), else 0; and reading the
    // string or number that starts there, for a reader that knows which token the byte begins.
    char Peek() const { return pos_ < end_ ? *pos_ : '\0'; }
    void ReadStringHere() {
        token_start_ = pos_;
        ReadString(*pos_);
    }
    void ReadNumberHere() {
        token_start_ = pos_;
        ReadNumber();
    }
    // Reads the next token when it is this single character (the colon after a name, the comma after
    // a value), without the token switch; anything else stays for NextToken.
    bool Skip(char symbol) {
        if (pos_ < end_ && *pos_ == symbol) {
            ++pos_;
            return true;
        }
        if (pos_ == end_ || (static_cast<unsigned char>(*pos_) > ' ' && *pos_ != '/') || !NextIs(symbol)) return false;
        ++pos_;
        return true;
    }
    // The whole text, and the byte offset at which the last token began.
    std::string_view Text() const { return std::string_view(begin_, static_cast<size_t>(end_ - begin_)); }
    size_t TokenOffset() const { return static_cast<size_t>(token_start_ - begin_); }

private:
    bool SkipSpace();
    void ReadString(char quote);
    void ReadEscape(const char*& p);
    void ReadNumber();
    void ReadLiteral(std::string_view word, int symbol);
    [[noreturn]] void FailAt(const char* p) const;

    const char* begin_;
    const char* pos_;
    const char* end_;
    const char* token_start_;
    std::string_view string_value_;
    std::string string_buffer_;  // holds strings that had escapes; reused
    uint64_t number_magnitude_ = 0;
    size_t number_digits_ = 0;
    size_t number_decimals_ = 0;
    int token_ = 0;
    bool number_is_whole_ = false;
    bool number_negative_ = false;
    bool number_has_exponent_ = false;
    bool allow_comments_ = true;
    bool allow_single_quoted_strings_ = true;
    bool end_of_input_ = false;
};

}  // namespace Zentro::Glimmark::Model
