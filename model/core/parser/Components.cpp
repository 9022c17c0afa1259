/*
 * Carries out what the tree nodes do beyond trivial accessors: building composites, combining
 * child values and writing text pieces. Constructors take ownership of the children and work out
 * constancy once. Combine and AppendPiece never descend themselves; the walks in IComponent call
 * them with child values ready or between the children's texts.
 */
#include "model/core/parser/Components.h"

#include <algorithm>

#include "model/core/parser/Operators.h"
#include "model/core/parser/OrderOfOperation.h"

namespace Varnocrest::Parser::Components {

void TextValue::AppendPiece(std::string& out, size_t) const {
    out += '"';
    for (char c : value_) {
        // A quote inside the text is doubled, so a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

ParserValue Variable::Combine(std::span<const ParserValue>, const VariableResolver& resolve) const {
    if (!resolve) return {};
    return resolve(varName_);
}

void Variable::AppendOwnVariables(std::vector<std::string>& out) const {
    // A linear search keeps the names distinct and in order of first use.
    if (std::find(out.begin(), out.end(), varName_) == out.end()) out.push_back(varName_);
}

OperatorUnary::OperatorUnary(std::string op, ComponentPtr right, bool back)
    : IComponent(back ? ComponentType::BackUnary : ComponentType::Unary),
      op_(std::move(op)),
      right_{std::move(right)},
      back_(back),
      constant_(right_[0]->Constant()) {}

ParserValue OperatorUnary::Combine(std::span<const ParserValue> values, const VariableResolver&) const {
    return Implementation::ApplyUnary(op_, values[0]);
}

void OperatorUnary::AppendPiece(std::string& out, size_t i) const {
    // Piece 0 stands before the operand and piece 1 after it, so a prefix writes at 0 and a
    // postfix at 1.
    if ((i == 0) != back_) out += op_;
}

OperatorBinary::OperatorBinary(ComponentPtr left, std::string op, ComponentPtr right)
    : IComponent(ComponentType::Binary),
      sides_{std::move(left), std::move(right)},
      op_(std::move(op)),
      level_(Implementation::OrderOfOperation::Level(op_)),
      constant_(sides_[0]->Constant() && sides_[1]->Constant()) {}

ParserValue OperatorBinary::Combine(std::span<const ParserValue> values, const VariableResolver&) const {
    return Implementation::ApplyBinary(level_, op_, values[0], values[1]);
}

void OperatorBinary::AppendPiece(std::string& out, size_t i) const {
    if (i == 1) out += op_;
}

Function::Function(std::string fnName, std::shared_ptr<const ParserFunction> method, std::vector<ComponentPtr> params)
    : IExpression(ComponentType::Function),
      fnName_(std::move(fnName)),
      method_(std::move(method)),
      params_(std::move(params)),
      constant_(std::all_of(params_.begin(), params_.end(), [](const ComponentPtr& p) { return p->Constant(); })) {}

ParserValue Function::Combine(std::span<const ParserValue> values, const VariableResolver&) const {
    if (fnName_ == "(") return values.empty() ? ParserValue{} : values.front();
    return Implementation::CallFunction(method_.get(), values);
}

void Function::AppendPiece(std::string& out, size_t i) const {
    if (i == 0) {
        if (fnName_ != "(") out += fnName_;
        out += '(';
    } else if (i < params_.size()) {
        out += ',';
    }
    // Not an else: a call without parameters has only piece 0, which must write both "f(" and ")".
    if (i == params_.size()) out += ')';
}

}  // namespace Varnocrest::Parser::Components
