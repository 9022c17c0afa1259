#pragma once
// Builds the tree of a formula from its top-level tokens.
#include <span>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class ComponentTree {
public:
    // Takes the tokens out of the range; null when the range does not form one operand.
    // Groups are built innermost first and every range in one left-to-right pass with an
    // operator stack, so neither nesting nor chain length costs stack depth.
    static ComponentPtr MakeComponentTree(std::span<ComponentPtr> tokens);
};

}  // namespace Varnocrest::Parser::Implementation
