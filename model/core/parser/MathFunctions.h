#pragma once
// The functions that RegisterMathFunctions puts in the register.
#include <vector>

#include "model/core/parser/ParserValue.h"

namespace Varnocrest::Parser::Implementation {

// Nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

// (number, digits): the number rounded to that many decimal places (0 to 15), halves to even.
ParserValue FuncRound(const std::vector<ParserValue>& args);

// (condition, a, b): a when the condition is true, else b.
ParserValue FuncIf(const std::vector<ParserValue>& args);

}  // namespace Varnocrest::Parser::Implementation
