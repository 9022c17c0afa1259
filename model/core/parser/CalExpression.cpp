#include "model/core/parser/CalExpression.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "model/core/Errors.h"
#include "model/core/Log.h"
#include "model/core/parser/MathFunctions.h"
#include "model/core/parser/Parser.h"

namespace Zentro::Glimmark::Model {

namespace {

using Varnocrest::Parser::ParserValue;

int32_t ToInt32(const ParserValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return 0;
    const double* number = std::get_if<double>(&value);
    if (!number) throw InvalidOperationError("The formula's value is not a number");
    if (std::isnan(*number)) return 0;
    // Compare as doubles before converting: casting an out-of-range double is undefined.
    double rounded = Varnocrest::Parser::Implementation::RoundHalfEven(*number);
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw InvalidOperationError(Format("The formula's value {0} is outside the int range", *number));
    return static_cast<int32_t>(rounded);
}

}  // namespace

int32_t CalExpressionInt(std::string_view expression) {
    return ToInt32(Varnocrest::Parser::Parser::Evaluate(expression));
}

int32_t PriceOfPurchase(std::string_view formula, int32_t ordinal) {
    const std::string digits = std::to_string(ordinal);
    std::string text;
    text.reserve(formula.size() + 8);
    // Every letter n is the ordinal, also next to other letters: the table's formulas hold no other n.
    for (char c : formula) {
        if (c == 'n')
            text += digits;
        else
            text += c;
    }
    try {
        ParserValue value = Varnocrest::Parser::Parser::Evaluate(text);
        if (std::holds_alternative<std::monostate>(value)) Log("Price formula \"{0}\" has no result", text);
        return ToInt32(value);
    } catch (const std::exception& e) {
        Log("Price formula \"{0}\" failed: {1}", text, e.what());
        return 0;
    }
}

}  // namespace Zentro::Glimmark::Model
