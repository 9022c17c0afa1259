#include "model/core/JsonReader.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <limits>

#include "model/core/Errors.h"
#include "model/core/Format.h"

namespace Zentro::Glimmark::Model {

namespace {

constexpr int kNumber = static_cast<int>(ParserToken::Number);
constexpr int kTrue = static_cast<int>(ParserToken::True);
constexpr int kFalse = static_cast<int>(ParserToken::False);
constexpr int kNull = static_cast<int>(ParserToken::Null);

bool IsScalarStart(int symbol) {
    return symbol == '"' || symbol == kNumber || symbol == kTrue || symbol == kFalse || symbol == kNull;
}
bool IsValueStart(int symbol) { return IsScalarStart(symbol) || symbol == '[' || symbol == '{'; }

[[noreturn]] void FailSymbol(int symbol) {
    JsonException e(Format("Invalid token '{0}' in input string", symbol));
    if (symbol < static_cast<int>(ParserToken::None)) e.SetCharacter(symbol);  // a character, not a symbol
    throw e;
}

std::string ReadWhole(std::istream* source) {
    if (source == nullptr) throw ArgumentError("Value cannot be null", "reader");
    return std::string(std::istreambuf_iterator<char>(*source), std::istreambuf_iterator<char>());
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};

template <class T>
std::string NumberText(T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

JsonReader::JsonReader(std::string_view text) : lexer_(text) {}

JsonReader::JsonReader(std::istream* source) : owned_text_(ReadWhole(source)), lexer_(owned_text_) {}

bool JsonReader::Step() {
    try {
        return StepTokens();
    } catch (JsonException& e) {
        end_of_input_ = true;
        Locate(e);
        throw;
    }
}

void JsonReader::Locate(JsonException& e) const {
    if (!e.HasPosition()) e.SetPosition(lexer_.Text(), lexer_.TokenOffset());
}

bool JsonReader::StepTokens() {
    // Compact text in the states most tokens are read in: a name after a comma, a string or number
    // after a colon or after a comma among values, read without the token switch. Anything else
    // goes the general way.
    if (state_ == State::PairName || state_ == State::PairValue || state_ == State::BareValue ||
        state_ == State::ArrayValue) {
        const char c = lexer_.Peek();
        if (c == '"') {
            lexer_.ReadStringHere();
            return state_ == State::PairName ? PropertyName() : StartValue('"');
        }
        if (state_ != State::PairName && ((c >= '0' && c <= '9') || c == '-')) {
            lexer_.ReadNumberHere();
            return StartValue(kNumber);
        }
    }
    for (;;) {
        if (!lexer_.NextToken()) {
            if (state_ != State::Text) {
                JsonException e("Input doesn't evaluate to proper JSON text");
                e.SetPosition(lexer_.Text(), lexer_.Text().size());
                throw e;
            }
            end_of_input_ = true;
            return false;
        }
        const int symbol = lexer_.Token();
        switch (state_) {
            case State::Text:
                if (symbol == '[' || symbol == '{') return StartValue(symbol);
                break;
            case State::ArrayFirst:
                if (symbol == ']') return CloseContainer(JsonToken::ArrayEnd);
                [[fallthrough]];
            case State::ArrayValue:
            case State::PairValue:
                if (IsValueStart(symbol)) return StartValue(symbol);
                break;
            case State::ArrayNext:
                if (symbol == ',') {
                    state_ = State::ArrayValue;
                    continue;
                }
                if (symbol == ']') return CloseContainer(JsonToken::ArrayEnd);
                break;
            case State::ObjectFirst:
                if (symbol == '}') return CloseContainer(JsonToken::ObjectEnd);
                // With the switch on a string is a bare value, unless a colon follows: a later
                // record of a compact list that kept its names still reads.
                if (symbol == '"' && (!simple_list_ || lexer_.NextIs(':'))) {
                    next_[depth_ - 1] = State::PairNext;
                    return PropertyName();
                }
                // Bare values: the first may not be an array or object.
                if (IsScalarStart(symbol)) {
                    next_[depth_ - 1] = State::BareNext;
                    return StartValue(symbol);
                }
                break;
            case State::PairName:
                if (symbol == '"') return PropertyName();
                break;
            case State::PairColon:
                if (symbol == ':') {
                    state_ = State::PairValue;
                    continue;
                }
                break;
            case State::PairNext:
                if (symbol == ',') {
                    state_ = State::PairName;
                    continue;
                }
                if (symbol == '}') return CloseContainer(JsonToken::ObjectEnd);
                break;
            case State::BareValue:
                // A comma before the closing brace is allowed among bare values.
                if (symbol == '}') return CloseContainer(JsonToken::ObjectEnd);
                if (IsValueStart(symbol)) return StartValue(symbol);
                break;
            case State::BareNext:
                if (symbol == ',') {
                    state_ = State::BareValue;
                    continue;
                }
                if (symbol == '}') return CloseContainer(JsonToken::ObjectEnd);
                break;
        }
        FailSymbol(symbol);
    }
}

bool JsonReader::StartValue(int symbol) {
    switch (symbol) {
        case '[': return Open(JsonToken::ArrayStart, State::ArrayFirst);
        case '{': return Open(JsonToken::ObjectStart, State::ObjectFirst);
        case '"': token_ = JsonToken::String; break;
        case kNumber: ProcessNumber(lexer_.StringValue()); break;
        case kTrue:
            token_ = JsonToken::Boolean;
            value_.b = true;
            break;
        case kFalse:
            token_ = JsonToken::Boolean;
            value_.b = false;
            break;
        default: token_ = JsonToken::Null; break;  // kNull
    }
    AfterValue();
    return true;
}

bool JsonReader::PropertyName() {
    token_ = JsonToken::PropertyName;
    state_ = lexer_.Skip(':') ? State::PairValue : State::PairColon;
    return true;
}

// A comma right after a value is taken with it; anything else is left for StepTokens to judge.
void JsonReader::AfterValue() {
    if (depth_ == 0) {
        state_ = State::Text;
        return;
    }
    state_ = next_[depth_ - 1];
    if (lexer_.Skip(',')) state_ = state_ == State::ArrayNext  ? State::ArrayValue
                                   : state_ == State::PairNext ? State::PairName
                                                               : State::BareValue;
}

bool JsonReader::Open(JsonToken token, State first) {
    if (depth_ > kMaxDepth) throw JsonException("Max allowed object depth reached while reading");
    next_[depth_++] = token == JsonToken::ArrayStart ? State::ArrayNext : State::PairNext;
    state_ = first;
    token_ = token;
    return true;
}

bool JsonReader::CloseContainer(JsonToken token) {
    token_ = token;
    --depth_;
    AfterValue();
    if (depth_ == 0) {
        end_of_json_ = true;
        if (lexer_.AtEnd()) end_of_input_ = true;
    }
    return true;
}

// Fractions and exponents are single precision where they fit, double beyond; integers are
// Int, Long or unsigned Long by range, and Int 0 beyond 64 bits.
void JsonReader::ProcessNumber(std::string_view text) {
    long_is_unsigned_ = false;
    token_ = JsonToken::Int;
    value_.i = 0;
    if (!lexer_.NumberIsWhole()) {
        ProcessFraction(text);
        return;
    }
    const bool negative = lexer_.NumberIsNegative();
    uint64_t magnitude = lexer_.NumberMagnitude();
    // Up to 19 digits cannot overflow; beyond, parse again with the range check.
    if (lexer_.NumberDigits() > 19 && !ParseWhole(text.substr(negative ? 1 : 0), magnitude)) return;
    constexpr uint64_t kIntMax = std::numeric_limits<int32_t>::max();
    constexpr uint64_t kLongMax = std::numeric_limits<int64_t>::max();
    if (negative) {
        if (magnitude > kLongMax + 1) return;
        if (magnitude > kIntMax + 1) token_ = JsonToken::Long;
        value_.i = static_cast<int64_t>(0 - magnitude);
    } else {
        if (magnitude > kIntMax) token_ = JsonToken::Long;
        long_is_unsigned_ = magnitude > kLongMax;
        if (long_is_unsigned_) {
            value_.u = magnitude;
        } else {
            value_.i = static_cast<int64_t>(magnitude);
        }
    }
}

// A number with a fraction or an exponent; Int 0 when it fits not even a double.
void JsonReader::ProcessFraction(std::string_view text) {
    // The common short decimal (at most 7 digits, no exponent) in one division: both operands are
    // exact floats, so the quotient is correctly rounded, as from_chars would give it.
    if (!lexer_.NumberHasExponent() && lexer_.NumberDigits() + lexer_.NumberDecimals() <= 7) {
        value_.f = static_cast<float>(lexer_.NumberMagnitude()) / kPowersOfTen[lexer_.NumberDecimals()];
        if (lexer_.NumberIsNegative()) value_.f = -value_.f;
        token_ = JsonToken::Single;
    } else if (ParseWhole(text, value_.f)) {
        token_ = JsonToken::Single;
    } else if (ParseWhole(text, value_.d)) {
        token_ = JsonToken::Double;
    } else {
        value_.i = 0;
    }
}

void JsonReader::FailHold(const char* what) {
    throw InvalidOperationError(Format("The current token doesn't hold {0}", what));
}

std::string JsonReader::ValueText() const {
    switch (token_) {
        case JsonToken::PropertyName:
        case JsonToken::String: return std::string(lexer_.StringValue());
        case JsonToken::Int:
        case JsonToken::Long: return long_is_unsigned_ ? NumberText(value_.u) : NumberText(value_.i);
        case JsonToken::Single: return NumberText(value_.f);
        case JsonToken::Double: return NumberText(value_.d);
        case JsonToken::Boolean: return value_.b ? "True" : "False";
        default: return std::string();
    }
}

}  // namespace Zentro::Glimmark::Model
