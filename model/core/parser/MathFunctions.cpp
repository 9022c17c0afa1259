/*
 * Implements rounding and the conditional choice on arguments that are already evaluated. A wrong
 * argument count or an unusable argument gives an empty ParserValue, not an exception.
 */
#include "model/core/parser/MathFunctions.h"

#include <cmath>

namespace Varnocrest::Parser::Implementation {

double RoundHalfEven(double value) {
    // Halving first makes the tie land on an even number: 2.5 gives 2 * round(1.25) = 2, and 3.5
    // gives 2 * round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

ParserValue FuncRound(const std::vector<ParserValue>& args) {
    if (args.size() != 2) return {};
    double value = ToNumber(args[0]);
    double digits = std::trunc(ToNumber(args[1]));
    // Written as a negated range so that NaN is refused too.
    if (!(digits >= 0 && digits <= 15)) return {};
    double scaled = value * std::pow(10.0, digits);
    // From 2^52 on a double has no fraction left to round (this also passes infinities and NaN).
    if (!(std::fabs(scaled) < 4503599627370496.0)) return value;
    return RoundHalfEven(scaled) / std::pow(10.0, digits);
}

ParserValue FuncIf(const std::vector<ParserValue>& args) {
    if (args.size() != 3) return {};
    // Only a real truth value counts; a number such as 1 gives an empty result.
    const bool* condition = std::get_if<bool>(&args[0]);
    if (!condition) return {};
    return *condition ? args[1] : args[2];
}

}  // namespace Varnocrest::Parser::Implementation
