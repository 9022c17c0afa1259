#pragma once
// The values a formula computes with, and the parser's one error kind.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Varnocrest::Parser {

// No result (empty), a number, a truth value or a text.
using ParserValue = std::variant<std::monostate, double, bool, std::string>;

// Maps a name of the formula to its value.
using VariableResolver = std::function<ParserValue(std::string_view name)>;

// A registered function: takes the values of its arguments.
using ParserFunction = std::function<ParserValue(const std::vector<ParserValue>& args)>;

// A formula that cannot be read at all: an unterminated text, an unreadable number, or names where none may be.
class ParserException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decimal text with "." as the point, optionally with an exponent; nullopt unless the whole text reads.
// Magnitudes beyond the double range read as infinity, tiny ones as zero.
std::optional<double> ParseDecimal(std::string_view text);

// The value as a number: numbers unchanged, texts parsed, anything else NaN.
double ToNumber(const ParserValue& value);

// The default text form: shortest round-trip number, "True"/"False", the text itself, empty for no result.
std::string ToText(const ParserValue& value);
void AppendNumber(std::string& out, double value);

}  // namespace Varnocrest::Parser
