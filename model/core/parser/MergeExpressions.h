#pragma once
// Groups bracketed tokens, then turns names followed by a group into calls.
#include <cstddef>
#include <optional>
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class MergeExpressions {
public:
    // Deeper nesting gives no result.
    static constexpr size_t MaxNesting = 4096;

    // Each "(" or "[" with its tokens up to the matching closer becomes an `Expression`;
    // nullopt for unmatched or crossed brackets.
    static std::optional<std::vector<ComponentPtr>> MergeBrackets(std::vector<ComponentPtr> tokens);
    // On the top level: a name and a "(" group become a call, a name and a "[" group a call of "$INDEX".
    // nullopt for a stray "[" group or an operator left without operands.
    static std::optional<std::vector<ComponentPtr>> MergeFunctions(std::vector<ComponentPtr> tokens);
};

}  // namespace Varnocrest::Parser::Implementation
