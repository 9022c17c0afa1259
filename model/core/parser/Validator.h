#pragma once
// Checks that every operator has the operands its kind needs.
#include <span>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class Validator {
public:
    // The kinds of the tokens, in order.
    static bool CheckOperators(std::span<const ComponentType> types);
    static bool CanStartOperand(ComponentType type);
    static bool CanEndOperand(ComponentType type);
};

}  // namespace Varnocrest::Parser::Implementation
