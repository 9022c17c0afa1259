#pragma once
// What each operator and call computes, shared by the tree nodes and the flat evaluation.
#include <cstddef>
#include <span>
#include <string_view>

#include "model/core/parser/ParserValue.h"

namespace Varnocrest::Parser::Implementation {

// A prefix "-", "+" or "!", or a postfix "%" or "‰"; no result for an operand of the wrong kind.
ParserValue ApplyUnary(std::string_view op, const ParserValue& operand);

// `level` is the operator's place in OrderOfOperation::BinaryOrder, so no text is compared per node.
ParserValue ApplyBinary(size_t level, std::string_view op, const ParserValue& left, const ParserValue& right);

// No result without a function, or when the function throws.
ParserValue CallFunction(const ParserFunction* function, std::span<const ParserValue> args);

}  // namespace Varnocrest::Parser::Implementation
