#include "model/core/parser/Components.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>

#include "model/core/parser/OrderOfOperation.h"

namespace Varnocrest::Parser::Components {

namespace {

ParserValue ApplyUnary(std::string_view op, const ParserValue& operand) {
    if (op == "!") {
        if (const bool* truth = std::get_if<bool>(&operand)) return !*truth;
        return {};
    }
    double number = ToNumber(operand);
    if (std::isnan(number)) return {};
    if (op == "-") return -number;
    if (op == "+") return number;
    if (op == "%") return number / 100;
    if (op == "‰") return number / 1000;
    return {};
}

// Two numbers, two texts or two truth values; anything else cannot be ordered.
ParserValue Compare(std::string_view op, const ParserValue& left, const ParserValue& right) {
    if (left.index() != right.index()) return {};
    return std::visit(
        [&](const auto& a) -> ParserValue {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else {
                const T& b = std::get<T>(right);
                if (op == "<") return a < b;
                if (op == "<=") return a <= b;
                if (op == ">") return a > b;
                return a >= b;
            }
        },
        left);
}

// `level` is the operator's place in OrderOfOperation::BinaryOrder, so no text is compared per node.
ParserValue ApplyBinary(size_t level, std::string_view op, const ParserValue& left, const ParserValue& right) {
    switch (level) {
        case 3: return left == right;     // ==
        case 4: return !(left == right);  // !=
        case 0:                           // |
        case 1:                           // ||
        case 2: {                         // &&
            const bool* a = std::get_if<bool>(&left);
            const bool* b = std::get_if<bool>(&right);
            if (!a || !b) return {};
            if (level == 2) return *a && *b;
            if (level == 1) return *a || *b;
            return *a != *b;
        }
        case 5:
        case 6:
        case 7:
        case 8: return Compare(op, left, right);
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14: break;
        default: return {};
    }
    double a = ToNumber(left);
    double b = ToNumber(right);
    if (std::isnan(a) || std::isnan(b)) return {};
    switch (level) {
        case 9: return a + b;
        case 10: return a - b;
        case 11: return a * b;
        case 12: return std::pow(a, b);
        case 13: return a / b;
        default: return std::fmod(a, b);
    }
}

}  // namespace

void TextValue::AppendPiece(std::string& out, size_t) const {
    out += '"';
    for (char c : value_) {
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
    if (std::find(out.begin(), out.end(), varName_) == out.end()) out.push_back(varName_);
}

OperatorUnary::OperatorUnary(std::string op, ComponentPtr right, bool back)
    : IComponent(back ? ComponentType::BackUnary : ComponentType::Unary),
      op_(std::move(op)),
      right_{std::move(right)},
      back_(back),
      constant_(right_[0]->Constant()) {}

ParserValue OperatorUnary::Combine(std::span<const ParserValue> values, const VariableResolver&) const {
    return ApplyUnary(op_, values[0]);
}

void OperatorUnary::AppendPiece(std::string& out, size_t i) const {
    if ((i == 0) != back_) out += op_;
}

OperatorBinary::OperatorBinary(ComponentPtr left, std::string op, ComponentPtr right)
    : IComponent(ComponentType::Binary),
      sides_{std::move(left), std::move(right)},
      op_(std::move(op)),
      level_(Implementation::OrderOfOperation::Level(op_)),
      constant_(sides_[0]->Constant() && sides_[1]->Constant()) {}

ParserValue OperatorBinary::Combine(std::span<const ParserValue> values, const VariableResolver&) const {
    return ApplyBinary(level_, op_, values[0], values[1]);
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
    if (!method_) return {};
    try {
        return (*method_)(std::vector<ParserValue>(values.begin(), values.end()));
    } catch (const std::exception&) {
        return {};  // a failing function gives no result, like any other fault of a node
    }
}

void Function::AppendPiece(std::string& out, size_t i) const {
    if (i == 0) {
        if (fnName_ != "(") out += fnName_;
        out += '(';
    } else if (i < params_.size()) {
        out += ',';
    }
    if (i == params_.size()) out += ')';
}

}  // namespace Varnocrest::Parser::Components
