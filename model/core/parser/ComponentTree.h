#pragma once
// Builds the tree of a formula from its top-level tokens.
#include <cstddef>
#include <span>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class ComponentTree {
public:
    // Deeper trees give no result, so evaluating, folding and freeing a tree, which recurse
    // over it, need little stack on any thread. Real formulas stay far below.
    static constexpr size_t MaxDepth = 256;

    // Takes the tokens out of the range; null when the range does not form one operand.
    // Recursion goes one level per operator level and bracket, never per token, so long
    // operator chains cost linear work.
    static ComponentPtr MakeComponentTree(std::span<ComponentPtr> tokens);
};

}  // namespace Varnocrest::Parser::Implementation
