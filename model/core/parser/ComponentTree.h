#pragma once
// Builds the tree of a formula from its grouped tokens.
#include "model/core/parser/FlatTree.h"
#include "model/core/parser/Tokens.h"

namespace Varnocrest::Parser::Implementation {

class ComponentTree {
public:
    // Fills `tree` (emptied first), taking the texts and held nodes of the tokens; false when they
    // do not form one operand.
    // One left-to-right pass with an operator stack and a stack of open groups, so neither
    // nesting nor chain length costs stack depth.
    static bool MakeComponentTree(Tokens& tokens, FlatTree& tree);
};

}  // namespace Varnocrest::Parser::Implementation
