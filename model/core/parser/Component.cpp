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
    std::string out(kTypeNames[static_cast<size_t>(type_)]);
    out += '\t';
    out += text_;
    return out;
}

ComponentType Expression::Type() const {
    if (functionName_ == "(") return ComponentType::Bracket;
    if (functionName_ == "[") return ComponentType::Indexer;
    return ComponentType::Function;
}

void Expression::AppendText(std::string& out) const {
    // A group still holds its commas; a call's parameters are joined by them.
    bool group = Type() != ComponentType::Function;
    if (!group) out += functionName_;
    out += functionName_ == "[" ? '[' : '(';
    for (size_t i = 0; i < params_.size(); ++i) {
        if (i > 0 && !group) out += ',';
        params_[i]->AppendText(out);
    }
    out += functionName_ == "[" ? ']' : ')';
}

}  // namespace Varnocrest::Parser::Implementation
