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
    static constexpr size_t Level(std::string_view op) {
        for (size_t level = 0; level < BinaryOrder.size(); ++level)
            if (BinaryOrder[level] == op) return level;
        return NoLevel;
    }
};

}  // namespace Varnocrest::Parser::Implementation
