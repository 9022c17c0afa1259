/*
 * Turns the parser's working tokens back into text and tells groups from calls by their name.
 */
#include "model/core/parser/Component.h"

#include <array>
#include <string_view>

namespace Varnocrest::Parser::Implementation {

namespace {
// In the order of ComponentType.
constexpr std::array<std::string_view, 14> kTypeNames = {
    "Comma",       "Operator",     "Binary",  "Unary",       "BackUnary",    "Function", "Indexer",
    "IndexerOpen", "IndexerClose", "Bracket", "BracketOpen", "BracketClose", "Value",    "Variable",
};
}  // namespace

std::string Component::ToString() const {
    std::string out(kTypeNames[static_cast<size_t>(Type())]);
    out += '\t';
    out += text_;
    return out;
}

// Runs in the base initializer, before the constructor moves the name into functionName_, so it
// may read only its argument.
ComponentType Expression::TypeOf(const std::string& functionName) {
    if (functionName == "(") return ComponentType::Bracket;
    if (functionName == "[") return ComponentType::Indexer;
    return ComponentType::Function;
}

// A group still holds its commas; a call's parameters are joined by them.
void Expression::AppendPiece(std::string& out, size_t i) const {
    const bool group = Type() != ComponentType::Function;
    if (i == 0) {
        if (!group) out += functionName_;
        out += functionName_ == "[" ? '[' : '(';
    } else if (i < params_.size() && !group) {
        out += ',';
    }
    // Without parameters i is 0 here too, so a call of f opens and closes in one piece, "f()";
    // with two parameters the pieces are "f(", "," and ")".
    if (i == params_.size()) out += functionName_ == "[" ? ']' : ')';
}

}  // namespace Varnocrest::Parser::Implementation
