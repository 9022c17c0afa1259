#pragma once
// Binary operators from the loosest to the tightest binding; each is a level of its own,
// so "+" binds looser than "-", "*" looser than "^" and "^" looser than "/".
// The game server computes prices with the same order.
#include <array>
#include <cstddef>
#include <string_view>

namespace Varnocrest::Parser::Implementation {

struct OrderOfOperation {
    static constexpr std::array<std::string_view, 15> BinaryOrder = {
        "|", "||", "&&", "==", "!=", "<", "<=", ">", ">=", "+", "-", "*", "^", "/", "%",
    };
    static constexpr size_t NoLevel = BinaryOrder.size();

    // The operator's index in BinaryOrder, NoLevel for an operator no tree accepts ("=", "&" ...).
    // By the characters rather than a search: every operator token and node asks it.
    static constexpr size_t Level(std::string_view op) {
        if (op.size() == 1) {
            switch (op[0]) {
                case '|': return 0;
                case '<': return 5;
                case '>': return 7;
                case '+': return 9;
                case '-': return 10;
                case '*': return 11;
                case '^': return 12;
                case '/': return 13;
                case '%': return 14;
                default: return NoLevel;
            }
        }
        if (op == "||") return 1;
        if (op == "&&") return 2;
        if (op == "==") return 3;
        if (op == "!=") return 4;
        if (op == "<=") return 6;
        if (op == ">=") return 8;
        return NoLevel;
    }
};

static_assert([] {
    for (size_t level = 0; level < OrderOfOperation::BinaryOrder.size(); ++level)
        if (OrderOfOperation::Level(OrderOfOperation::BinaryOrder[level]) != level) return false;
    return true;
}());

}  // namespace Varnocrest::Parser::Implementation
