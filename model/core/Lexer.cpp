#include "model/core/Lexer.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/core/Errors.h"
#include "model/core/Format.h"
#include "model/core/JsonToken.h"

namespace Zentro::Glimmark::Model {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }  // \t \n \v \f \r
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The character's code for messages: a UTF-8 sequence is decoded, a stray byte is its value.
int CharCode(const char* p, const char* end) {
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0xC0 || lead >= 0xF8) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (end - p <= extra) return lead;
    int code = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(p[i]);
        if ((next & 0xC0) != 0x80) return lead;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        const char bytes[] = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 2);
    } else if (code < 0x10000) {
        const char bytes[] = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[] = {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                              static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 4);
    }
}

// Four hex digits at p, or -1 when one of them is not a hex digit.
int32_t HexUnit(const char* p) {
    int32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexValue(p[i]);
        if (digit < 0) return -1;
        unit = (unit << 4) | digit;
    }
    return unit;
}

constexpr uint32_t kReplacementChar = 0xFFFD;

// The high bit of each byte of x that is zero; exact, no carries between bytes.
uint64_t ZeroBytes(uint64_t x) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The first quote or backslash in [p, end), or end; sixteen bytes at a time where SSE2 is (every
// x86-64), eight elsewhere.
const char* FindQuoteOrBackslash(const char* p, const char* end, char quote) {
#if defined(__SSE2__)
    const __m128i quotes16 = _mm_set1_epi8(quote);
    const __m128i backslashes16 = _mm_set1_epi8('\\');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes16), _mm_cmpeq_epi8(bytes, backslashes16)));
        if (found != 0) return p + std::countr_zero(static_cast<unsigned>(found));
    }
#endif
    constexpr uint64_t kOnes = 0x0101010101010101;
    const uint64_t quotes = kOnes * static_cast<unsigned char>(quote);
    const uint64_t backslashes = kOnes * static_cast<unsigned char>('\\');
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const uint64_t found = ZeroBytes(word ^ quotes) | ZeroBytes(word ^ backslashes);
        if (found != 0) {
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(found) : std::countl_zero(found);
            return p + bit / 8;
        }
    }
    while (p < end && *p != quote && *p != '\\') ++p;
    return p;
}

// Adds the run of decimal digits at p to value (value * 10 + digit for each, wrapping past 2^64)
// and returns the run's end. Eight digits at a time while eight bytes remain: one test finds where
// the run stops, so a number's length costs no mispredicted branch per digit.
const char* ScanDigits(const char* p, const char* end, uint64_t& value) {
    if constexpr (std::endian::native == std::endian::little) {
        static constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
        constexpr uint64_t kThrees = 0x3030303030303030;
        while (end - p >= 8) {
            uint64_t chunk;
            std::memcpy(&chunk, p, sizeof chunk);
            // A byte is a digit when its high nibble is 3 and stays 3 with 6 added. A carry out of a
            // byte only reaches the bytes after it, which lie past the run.
            const uint64_t nondigit = ((chunk & kHigh) ^ kThrees) | (((chunk + 0x0606060606060606) & kHigh) ^ kThrees);
            const int count = nondigit == 0 ? 8 : std::countr_zero(nondigit) / 8;
            if (count == 0) return p;
            // The digits' values, the first in the top byte used, zeros before it.
            uint64_t digits = (chunk - kThrees) << (8 * (8 - count));
            digits = digits * 10 + (digits >> 8);
            digits = (((digits & 0x000000FF000000FF) * 0x000F424000000064) +
                      (((digits >> 16) & 0x000000FF000000FF) * 0x0000271000000001)) >>
                     32;
            value = value * kPow10[count] + digits;
            p += count;
            if (count < 8) return p;
        }
    }
    for (; p < end && IsDigit(*p); ++p) value = value * 10 + static_cast<uint64_t>(*p - '0');
    return p;
}

}  // namespace

Lexer::Lexer(std::string_view text)
    : begin_(text.data()), pos_(text.data()), end_(text.data() + text.size()), token_start_(text.data()) {}

void Lexer::FailAt(const char* p) const {
    if (p >= end_) {
        JsonException e("Input doesn't evaluate to proper JSON text");
        e.SetPosition(Text(), Text().size());
        throw e;
    }
    const int code = CharCode(p, end_);
    JsonException e(Format("Invalid token '{0}' in input string", code));
    e.SetPosition(Text(), static_cast<size_t>(p - begin_));
    e.SetCharacter(code);
    throw e;
}

// Skips white space and comments. False when an unterminated comment starts at pos_.
bool Lexer::SkipSpace() {
    for (;;) {
        while (pos_ < end_ && IsSpace(*pos_)) ++pos_;
        if (!allow_comments_ || end_ - pos_ < 2 || pos_[0] != '/') return true;
        if (pos_[1] == '/') {
            const void* newline = std::memchr(pos_ + 2, '\n', static_cast<size_t>(end_ - pos_ - 2));
            pos_ = newline ? static_cast<const char*>(newline) : end_;
        } else if (pos_[1] == '*') {
            const char* close = pos_ + 2;
            while (close + 1 < end_ && !(close[0] == '*' && close[1] == '/')) ++close;
            if (close + 1 >= end_) return false;
            pos_ = close + 2;
        } else {
            return true;
        }
    }
}

bool Lexer::AtEnd() { return SkipSpace() && pos_ == end_; }

bool Lexer::NextToken() {
    // Compact text has no space between tokens; skip the scan then.
    const bool plain = pos_<end_&& static_cast<unsigned char>(*pos_)> ' ' && *pos_ != '/';
    if (!plain && !SkipSpace()) FailAt(end_);
    token_start_ = pos_;
    if (pos_ == end_) {
        end_of_input_ = true;
        return false;
    }
    switch (*pos_) {
        case '{':
        case '}':
        case '[':
        case ']':
        case ',':
        case ':': token_ = *pos_++; return true;
        case '"': ReadString('"'); return true;
        case '\'':
            if (!allow_single_quoted_strings_) FailAt(pos_);
            ReadString('\'');
            return true;
        case 't': ReadLiteral("true", static_cast<int>(ParserToken::True)); return true;
        case 'f': ReadLiteral("false", static_cast<int>(ParserToken::False)); return true;
        case 'n': ReadLiteral("null", static_cast<int>(ParserToken::Null)); return true;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9': ReadNumber(); return true;
        case '/':
            // A comment opener cut off by the end of the input.
            FailAt(allow_comments_ && pos_ + 1 == end_ ? end_ : pos_);
        default: FailAt(pos_);
    }
}

void Lexer::ReadLiteral(std::string_view word, int symbol) {
    for (size_t i = 1; i < word.size(); ++i) {
        if (pos_ + i >= end_ || pos_[i] != word[i]) FailAt(pos_ + i);
    }
    pos_ += word.size();
    token_ = symbol;
}

// RFC 8259 number syntax; the reader decides the number's kind from its text.
void Lexer::ReadNumber() {
    const char* p = pos_;
    number_negative_ = *p == '-';
    if (number_negative_) ++p;
    // The digits' value is taken here, so the reader scans no digit again. Past 19 digits it
    // wraps; the reader then parses the text with a range check.
    const char* first = p;
    uint64_t magnitude = 0;
    if (p < end_ && *p == '0') {
        ++p;
    } else {
        if (p >= end_ || !IsDigit(*p)) FailAt(p);
        p = ScanDigits(p, end_, magnitude);
    }
    number_digits_ = static_cast<size_t>(p - first);
    number_decimals_ = 0;
    number_is_whole_ = true;
    number_has_exponent_ = false;
    if (p < end_ && *p == '.') {
        number_is_whole_ = false;
        ++p;
        if (p >= end_ || !IsDigit(*p)) FailAt(p);
        const char* fraction = p;
        p = ScanDigits(p, end_, magnitude);
        number_decimals_ = static_cast<size_t>(p - fraction);
    }
    number_magnitude_ = magnitude;
    if (p < end_ && (*p == 'e' || *p == 'E')) {
        number_is_whole_ = false;
        number_has_exponent_ = true;
        ++p;
        if (p < end_ && (*p == '+' || *p == '-')) ++p;
        if (p >= end_ || !IsDigit(*p)) FailAt(p);
        while (p < end_ && IsDigit(*p)) ++p;
    }
    string_value_ = std::string_view(pos_, static_cast<size_t>(p - pos_));
    pos_ = p;
    token_ = static_cast<int>(ParserToken::Number);
}

// A string without escapes is a view into the input; one with escapes is built in string_buffer_.
void Lexer::ReadString(char quote) {
    const char* const start = pos_ + 1;
    const char* p = FindQuoteOrBackslash(start, end_, quote);
    if (p < end_ && *p == quote) {
        string_value_ = std::string_view(start, static_cast<size_t>(p - start));
    } else {
        string_buffer_.assign(start, static_cast<size_t>(p - start));
        while (p < end_ && *p != quote) {
            if (*p == '\\') {
                ReadEscape(p);
                continue;
            }
            const char* run = p;
            p = FindQuoteOrBackslash(p, end_, quote);
            string_buffer_.append(run, static_cast<size_t>(p - run));
        }
        if (p >= end_) FailAt(end_);
        string_value_ = string_buffer_;
    }
    pos_ = p + 1;
    token_ = '"';
}

// p is at the backslash; moves it past the escape and appends what it stands for.
void Lexer::ReadEscape(const char*& p) {
    ++p;
    if (p >= end_) FailAt(end_);
    const char c = *p++;
    switch (c) {
        case '"':
        case '\'':
        case '\\':
        case '/': string_buffer_.push_back(c); return;
        case 'b': string_buffer_.push_back('\b'); return;
        case 'f': string_buffer_.push_back('\f'); return;
        case 'n': string_buffer_.push_back('\n'); return;
        case 'r': string_buffer_.push_back('\r'); return;
        case 't': string_buffer_.push_back('\t'); return;
        case 'u': break;
        default:
            // Any other escaped character stands for '?'; skip the rest of its UTF-8 sequence.
            while (p < end_ && (static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++p;
            string_buffer_.push_back('?');
            return;
    }
    for (int i = 0; i < 4; ++i) {
        if (p + i >= end_ || HexValue(p[i]) < 0) FailAt(p + i);
    }
    uint32_t code = static_cast<uint32_t>(HexUnit(p));
    p += 4;
    if (code >= 0xD800 && code <= 0xDBFF) {
        // A high surrogate combines with a directly following escaped low one.
        const int32_t low = end_ - p >= 6 && p[0] == '\\' && p[1] == 'u' ? HexUnit(p + 2) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
            p += 6;
        } else {
            code = kReplacementChar;
        }
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
        code = kReplacementChar;
    }
    AppendUtf8(string_buffer_, code);
}

}  // namespace Zentro::Glimmark::Model
