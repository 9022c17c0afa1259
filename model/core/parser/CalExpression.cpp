#include "model/core/parser/CalExpression.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "model/core/Errors.h"
#include "model/core/Log.h"
#include "model/core/parser/MathFunctions.h"
#include "model/core/parser/Parser.h"
#include "model/core/parser/PriceFormulaCache.h"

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
    // Every letter n is the ordinal, also next to other letters: the table's formulas hold no other n.
    const auto written = [&] {
        const std::string digits = std::to_string(ordinal);
        std::string text;
        text.reserve(formula.size() + 8);
        for (char c : formula) {
            if (c == 'n')
                text += digits;
            else
                text += c;
        }
        return text;
    };
    try {
        ParserValue value;
        // A minus sign written in place of an n can join the operator before it, so only
        // ordinals of digits alone may use the parsed form.
        if (auto tree = ordinal >= 0 ? PriceFormulaCache::Shared().Find(formula) : nullptr) {
            const double n = ordinal;
            value = tree->Evaluate([n](std::string_view) { return ParserValue(n); });
        } else {
            value = Varnocrest::Parser::Parser::Evaluate(written());
        }
        if (std::holds_alternative<std::monostate>(value)) Log("Price formula \"{0}\" has no result", written());
        return ToInt32(value);
    } catch (const std::exception& e) {
        Log("Price formula \"{0}\" failed: {1}", written(), e.what());
        return 0;
    }
}

}  // namespace Zentro::Glimmark::Model
