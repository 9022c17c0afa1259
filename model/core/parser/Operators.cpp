/*
 * Computes the value of a single operator or call once its operands are known, with an empty
 * ParserValue meaning no result. ApplyBinary goes by level: equality takes whole values, logic
 * needs two truth values, ordering is left to Compare, and the arithmetic levels first convert
 * both sides with ToNumber. An operand that converts to NaN ends as no result, while a NaN the
 * arithmetic itself produces, as in 0 / 0, is returned as a number.
 */
#include "model/core/parser/Operators.h"

#include <cmath>
#include <exception>
#include <type_traits>
#include <vector>

namespace Varnocrest::Parser::Implementation {

namespace {

// Two numbers, two texts or two truth values; anything else cannot be ordered.
ParserValue Compare(std::string_view op, const ParserValue& left, const ParserValue& right) {
    if (left.index() != right.index()) return {};
    return std::visit(
        [&](const auto& a) -> ParserValue {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else {
                // The index check above guarantees this alternative; on values of different kinds
                // std::get would throw.
                const T& b = std::get<T>(right);
                if (op == "<") return a < b;
                if (op == "<=") return a <= b;
                if (op == ">") return a > b;
                return a >= b;
            }
        },
        left);
}

}  // namespace

ParserValue ApplyUnary(std::string_view op, const ParserValue& operand) {
    if (op == "!") {
        if (const bool* truth = std::get_if<bool>(&operand)) return !*truth;
        return {};
    }
    double number = ToNumber(operand);
    if (std::isnan(number)) return {};
    if (op == "-") return -number;
    if (op == "+") return number;
    if (op == "%") return number / 100;
    if (op == "‰") return number / 1000;
    return {};
}

ParserValue ApplyBinary(size_t level, std::string_view op, const ParserValue& left, const ParserValue& right) {
    switch (level) {
        // Kind counts as well as content: 1 == true is false, and two empty values are equal.
        case 3: return left == right;     // ==
        case 4: return !(left == right);  // !=
        case 0:                           // |
        case 1:                           // ||
        case 2: {                         // &&
            const bool* a = std::get_if<bool>(&left);
            const bool* b = std::get_if<bool>(&right);
            if (!a || !b) return {};
            if (level == 2) return *a && *b;
            if (level == 1) return *a || *b;
            // Only level 0 is left, and on truth values it is exclusive or: true | true gives
            // false.
            return *a != *b;
        }
        case 5:
        case 6:
        case 7:
        case 8: return Compare(op, left, right);
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14: break;
        default: return {};
    }
    double a = ToNumber(left);
    double b = ToNumber(right);
    if (std::isnan(a) || std::isnan(b)) return {};
    switch (level) {
        case 9: return a + b;
        case 10: return a - b;
        case 11: return a * b;
        case 12: return std::pow(a, b);
        case 13: return a / b;
        // Level 14. The remainder keeps the sign of the left side, so -7 % 3 gives -1.
        default: return std::fmod(a, b);
    }
}

ParserValue CallFunction(const ParserFunction* function, std::span<const ParserValue> args) {
    if (!function) return {};
    try {
        return (*function)(std::vector<ParserValue>(args.begin(), args.end()));
    } catch (const std::exception&) {
        return {};  // a failing function gives no result, like any other fault of a node
    }
}

}  // namespace Varnocrest::Parser::Implementation
