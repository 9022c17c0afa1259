#pragma once
// Checks that every operator has the operands its kind needs.
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class Validator {
public:
    static bool CheckOperators(const std::vector<ComponentPtr>& tokens);
    static bool CanStartOperand(ComponentType type);
    static bool CanEndOperand(ComponentType type);
};

}  // namespace Varnocrest::Parser::Implementation
