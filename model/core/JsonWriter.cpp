#include "model/core/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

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

// The seven significant digits of a float's exact value, correctly rounded (ties to even) as
// to_chars gives them, by integer arithmetic: v = m / 2^k, so the digits are m * 10^s / 2^k rounded.
// Only where that fits 64 bits (1e-5 <= |v| < 2^23); false elsewhere.
bool FloatDigits(float value, char (&digits)[24], int& exponent) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    if (biased == 0 || biased == 0xFF) return false;  // subnormal, infinite or NaN
    const uint64_t m = (bits & 0x7FFFFF) | 0x800000;
    const int k = 150 - biased;  // v = m / 2^k
    if (k <= 0 || k > 60) return false;
    static constexpr uint64_t kPow10[] = {1,       10,       100,       1000,       10000,       100000,
                                          1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000};
    // floor(log10 v) is the estimate or one more: log10 2 ~ 78913 / 2^18, and v >= 2^(23 - k).
    const int estimate = ((23 - k) * 78913) >> 18;
    int decimal = estimate;
    for (int attempt = 0; attempt < 2; ++attempt, ++decimal) {
        const int s = 6 - decimal;
        if (s < 0 || s > 11) return false;
        const uint64_t n = m * kPow10[s];
        uint64_t q = n >> k;
        if (q >= 10'000'000) continue;  // the estimate was one low
        if (q < 1'000'000) return false;
        const uint64_t rest = n & ((uint64_t{1} << k) - 1);
        const uint64_t half = uint64_t{1} << (k - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        exponent = decimal;
        if (q == 10'000'000) {
            q = 1'000'000;
            ++exponent;
        }
        for (int i = 6; i >= 0; --i, q /= 10) digits[i] = static_cast<char>('0' + q % 10);
        return true;
    }
    return false;
}

// A finite, non-zero value reduced to `significant` digits, then rounded half away from
// zero to exactly `decimals` decimals. Returns the text's length.
size_t FractionText(char* out, double value, int significant, int decimals) {
    const bool negative = value < 0;
    char digits[24];
    int count = significant;
    int exponent = 0;
    if (significant != 7 || !FloatDigits(static_cast<float>(std::fabs(value)), digits, exponent)) {
        char scientific[40];  // [-]d.ddde[+-]xxx
        const char* const sci_end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                                  std::chars_format::scientific, significant - 1)
                                        .ptr;
        const char* p = scientific;
        if (negative) ++p;
        count = 0;
        for (; *p != 'e'; ++p) {
            if (*p != '.') digits[count++] = *p;
        }
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, sci_end, exponent);
    }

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

// The room and the context stack of the last writer that ended on this thread. A writer takes them
// when it starts (a writer started while another runs gets none and grows its own), so each text is
// written into memory already touched and then copied out at its exact size: growing a fresh buffer
// per text cost more in page faults than the writing itself, and a small text (a request body) paid
// more for its context stack's allocations than for its members. Nothing past kKeptRoom or
// kKeptContexts is kept.
constexpr size_t kKeptRoom = size_t{1} << 20;
constexpr size_t kKeptContexts = 1024;
constexpr size_t kFirstContexts = 16;
thread_local std::string t_room;
thread_local std::vector<WriterContext> t_contexts;

JsonWriter::JsonWriter() : own_(std::move(t_room)), contexts_(std::move(t_contexts)) { Reset(); }

JsonWriter::JsonWriter(std::string* sink) : sink_(sink) {
    if (sink == nullptr) throw ArgumentError("Value cannot be null", "writer");
    own_ = std::move(t_room);
    contexts_ = std::move(t_contexts);
    Reset();
}

JsonWriter::JsonWriter(JsonWriter&& other) noexcept
    : own_(std::move(other.own_)),
      used_(std::exchange(other.used_, 0)),
      sink_(other.sink_),
      contexts_(std::move(other.contexts_)),
      has_reached_end_(other.has_reached_end_),
      indent_value_(other.indent_value_),
      pretty_print_(other.pretty_print_),
      validate_(other.validate_) {
    other.own_.clear();
}

JsonWriter& JsonWriter::operator=(JsonWriter&& other) noexcept {
    if (this != &other) {
        if (sink_) Flush();
        own_ = std::move(other.own_);
        other.own_.clear();
        used_ = std::exchange(other.used_, 0);
        sink_ = other.sink_;
        contexts_ = std::move(other.contexts_);
        has_reached_end_ = other.has_reached_end_;
        indent_value_ = other.indent_value_;
        pretty_print_ = other.pretty_print_;
        validate_ = other.validate_;
    }
    return *this;
}

JsonWriter::~JsonWriter() {
    if (sink_) {
        try {
            Flush();
        } catch (...) {  // out of memory at the end: the sink keeps what it had
        }
    }
    if (own_.size() <= kKeptRoom && own_.size() > t_room.size()) t_room = std::move(own_);
    if (contexts_.capacity() <= kKeptContexts && contexts_.capacity() > t_contexts.capacity())
        t_contexts = std::move(contexts_);
}

void JsonWriter::IndentValue(int value) {
    if (value < 0) throw ArgumentError("The indentation can't be negative", "value");
    indent_value_ = value;
}

void JsonWriter::Reset() {
    if (sink_) Flush();
    contexts_.clear();
    if (contexts_.capacity() < kFirstContexts) contexts_.reserve(kFirstContexts);
    contexts_.emplace_back();
    has_reached_end_ = false;
    used_ = 0;
}

// Doubles the room: the zero fill of the new part is the only cost beyond the copy a string's own
// growth makes.
void JsonWriter::Grow(size_t n) {
    own_.resize(std::max(own_.size() * 2, std::max<size_t>(used_ + n, 256)));
}

void JsonWriter::Put(std::string_view text) {
    char* w = Room(text.size());
    if (!text.empty()) std::memcpy(w, text.data(), text.size());
    used_ += text.size();
}

void JsonWriter::Flush() {
    sink_->append(own_.data(), used_);
    used_ = 0;
}

void JsonWriter::Refuse(const char* message) {
    if (sink_) Flush();
    throw JsonException(message);
}

void JsonWriter::CheckPlace(Condition condition, const WriterContext& context) {
    if (has_reached_end_) Refuse("A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray:
            if (!context.InArray) Refuse("Can't close an array here");
            break;
        case Condition::InObject:
            if (!context.InObject || context.ExpectingValue) Refuse("Can't close an object here");
            break;
        case Condition::Property:
            if (!context.InObject || context.ExpectingValue) Refuse("Can't add a property here");
            break;
        case Condition::Value:  // never refused: in an object without a name it is a bare value
            break;
    }
}

// Validates, counts the item and writes what goes before it: a comma after the first item
// (none before a closing bracket) and, pretty printed, a line feed and the indentation.
// Nothing goes between a member name and its value. Inlined into every write: as a call it cost
// a small text (a request body) a fifth of its writing.
[[gnu::always_inline]] inline WriterContext& JsonWriter::BeginItem(Condition condition) {
    WriterContext& context = contexts_.back();
    if (validate_) CheckPlace(condition, context);
    if (context.ExpectingValue) return context;
    ++context.Count;
    const bool closing = condition == Condition::InArray || condition == Condition::InObject;
    if (!closing && context.Count > 1) Put(',');
    if (pretty_print_) {
        Put('\n');
        if (!closing) PutIndent();
    }
    return context;
}

// A value is complete; at the top level the sink gets the text so far.
void JsonWriter::EndValue(WriterContext& context) {
    context.ExpectingValue = false;
    if (sink_ && contexts_.size() == 1) Flush();
}

void JsonWriter::PutIndent() {
    const size_t n = static_cast<size_t>(indent_value_) * (contexts_.size() - 1);
    std::memset(Room(n), ' ', n);
    used_ += n;
}

namespace {

// The bytes [p, end) with their escapes from w on, one at a time; returns the end of what it wrote.
char* PutEscaped(char* w, const char* p, const char* const end) {
    for (; p != end; ++p) {
        const char escape = kEscapes[static_cast<unsigned char>(*p)];
        if (escape == 0) {
            *w++ = *p;
        } else {
            *w++ = '\\';
            *w++ = escape;
        }
    }
    return w;
}

// The same, eight bytes at a time where none of them needs an escape. Out of line: its constants
// would cost every short text their setup.
[[gnu::noinline]] char* PutEscapedWords(char* w, const char* p, const char* const end) {
    for (; end - p >= 8; p += 8) {
        if (MayNeedEscape(p)) {
            w = PutEscaped(w, p, p + 8);
        } else {
            std::memcpy(w, p, 8);
            w += 8;
        }
    }
    return PutEscaped(w, p, end);
}

}  // namespace

void JsonWriter::PutString(std::string_view text) {
    // Room for every byte escaped: the scan and the copy are one pass. Most member names are
    // shorter than a word.
    char* const start = Room(text.size() * 2 + 2);
    char* w = start;
    *w++ = '"';
    const char* const end = text.data() + text.size();
    w = text.size() < 8 ? PutEscaped(w, text.data(), end) : PutEscapedWords(w, text.data(), end);
    *w++ = '"';
    used_ += static_cast<size_t>(w - start);
}

void JsonWriter::WriteValueText(std::string_view text) {
    WriterContext& context = BeginItem(Condition::Value);
    Put(text);
    EndValue(context);
}

void JsonWriter::Write(bool value) { WriteValueText(value ? "true" : "false"); }

template <class T>
void JsonWriter::WriteInteger(T value) {
    WriterContext& context = BeginItem(Condition::Value);
    char* const w = Room(24);
    used_ += static_cast<size_t>(std::to_chars(w, w + 24, value).ptr - w);
    EndValue(context);
}

void JsonWriter::Write(int32_t value) { WriteInteger(value); }

void JsonWriter::Write(int64_t value) { WriteInteger(value); }

void JsonWriter::Write(uint64_t value) { WriteInteger(value); }

void JsonWriter::Write(float value) { WriteFraction(value, 7, 4); }

void JsonWriter::Write(double value) { WriteFraction(value, 15, 6); }

void JsonWriter::WriteFraction(double value, int significant, int decimals) {
    if (!std::isfinite(value)) Refuse("NaN or infinity can't be written as JSON");
    if (value == 0) {
        WriteValueText("0.0");
        return;
    }
    WriterContext& context = BeginItem(Condition::Value);
    char* const w = Room(kFractionTextSize);
    used_ += FractionText(w, value, significant, decimals);
    EndValue(context);
}

void JsonWriter::Write(std::string_view value) {
    WriterContext& context = BeginItem(Condition::Value);
    PutString(value);
    EndValue(context);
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
    Put(bracket);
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
    if (pretty_print_) PutIndent();
    Put(bracket);
    EndValue(contexts_.back());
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
        const size_t padding = static_cast<size_t>(context.Padding - length);
        std::memset(Room(padding), ' ', padding);
        used_ += padding;
        Put(": ");
    } else {
        Put(':');
    }
    context.ExpectingValue = true;
}

}  // namespace Zentro::Glimmark::Model
