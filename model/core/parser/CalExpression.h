#pragma once
// Integer results of design-table formulas (purchase prices in the letter n).
#include <cstdint>
#include <string_view>

namespace Zentro::Glimmark::Model {

// The formula's value rounded to the nearest integer, halves to even; no result and NaN give 0.
// Throws InvalidOperationError for a truth value, a text, or a number outside the int32 range
// (infinities included), and Varnocrest::Parser::ParserException for a formula that uses a name
// or cannot be read.
int32_t CalExpressionInt(std::string_view expression);

// The price of the `ordinal`-th purchase: every letter "n" of the formula replaced by the ordinal.
// A formula that fails or has no result prices at 0 (and is logged); never throws.
int32_t PriceOfPurchase(std::string_view formula, int32_t ordinal);

}  // namespace Zentro::Glimmark::Model
