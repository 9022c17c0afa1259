#pragma once
// Folds signs and postfix percent signs into the numbers they touch.
#include "model/core/parser/Tokens.h"

namespace Varnocrest::Parser::Implementation {

class MergeConstantsWithOperators {
public:
    // One pass left to right, in place; false when a sign ends the formula.
    static bool MergeConstants(Tokens& tokens);
};

}  // namespace Varnocrest::Parser::Implementation
