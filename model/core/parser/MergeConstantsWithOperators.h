#pragma once
// Folds signs and postfix percent signs into the numbers they touch.
#include <optional>
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class MergeConstantsWithOperators {
public:
    // One pass left to right; nullopt when a sign ends the formula.
    static std::optional<std::vector<ComponentPtr>> MergeConstants(std::vector<ComponentPtr> tokens);
};

}  // namespace Varnocrest::Parser::Implementation
