#pragma once
// Groups bracketed tokens, then turns names followed by a group into calls.
#include <cstddef>

#include "model/core/parser/Tokens.h"

namespace Varnocrest::Parser::Implementation {

class MergeExpressions {
public:
    // Deeper nesting gives no result.
    static constexpr size_t MaxNesting = 4096;

    // Pairs each "(" or "[" with its closer through `Token::match`; false for unmatched or crossed
    // brackets.
    static bool MergeBrackets(Tokens& tokens);
    // On the top level: a name and a "(" group become a call, a name and a "[" group a call of
    // "$INDEX" (`Token::call` on the name). False for a stray "[" group or an operator left
    // without operands.
    static bool MergeFunctions(Tokens& tokens);
};

}  // namespace Varnocrest::Parser::Implementation
