#include "model/core/parser/Components.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>

namespace Varnocrest::Parser::Components {

namespace {

void Fold(ComponentPtr& node) {
    if (node->Constant())
        node = std::make_unique<EvaluatedBlock>(node->Evaluate({}));
    else
        node->EvaluateConstants();
}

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

ParserValue ApplyBinary(std::string_view op, const ParserValue& left, const ParserValue& right) {
    if (op == "==") return left == right;
    if (op == "!=") return !(left == right);
    if (op == "&&" || op == "||" || op == "|") {
        const bool* a = std::get_if<bool>(&left);
        const bool* b = std::get_if<bool>(&right);
        if (!a || !b) return {};
        if (op == "&&") return *a && *b;
        if (op == "||") return *a || *b;
        return *a != *b;
    }
    if (op == "<" || op == "<=" || op == ">" || op == ">=") return Compare(op, left, right);
    if (op.size() != 1 || std::string_view("+-*/^%").find(op[0]) == std::string_view::npos) return {};
    double a = ToNumber(left);
    double b = ToNumber(right);
    if (std::isnan(a) || std::isnan(b)) return {};
    switch (op[0]) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        case '^': return std::pow(a, b);
        default: return std::fmod(a, b);
    }
}

}  // namespace

void TextValue::AppendText(std::string& out) const {
    out += '"';
    for (char c : value_) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

ParserValue Variable::Evaluate(const VariableResolver& resolve) const {
    if (!resolve) return {};
    return resolve(varName_);
}

void Variable::AppendVariables(std::vector<std::string>& out) const {
    if (std::find(out.begin(), out.end(), varName_) == out.end()) out.push_back(varName_);
}

OperatorUnary::OperatorUnary(std::string op, ComponentPtr right, bool back)
    : op_(std::move(op)), right_(std::move(right)), back_(back), constant_(right_->Constant()) {}

ParserValue OperatorUnary::Evaluate(const VariableResolver& resolve) const {
    return ApplyUnary(op_, right_->Evaluate(resolve));
}

void OperatorUnary::EvaluateConstants() { Fold(right_); }

void OperatorUnary::AppendText(std::string& out) const {
    if (!back_) out += op_;
    right_->AppendText(out);
    if (back_) out += op_;
}

OperatorBinary::OperatorBinary(ComponentPtr left, std::string op, ComponentPtr right)
    : left_(std::move(left)),
      op_(std::move(op)),
      right_(std::move(right)),
      constant_(left_->Constant() && right_->Constant()) {}

ParserValue OperatorBinary::Evaluate(const VariableResolver& resolve) const {
    // Both sides always, left first: there is no short cut.
    ParserValue left = left_->Evaluate(resolve);
    ParserValue right = right_->Evaluate(resolve);
    return ApplyBinary(op_, left, right);
}

void OperatorBinary::EvaluateConstants() {
    Fold(left_);
    Fold(right_);
}

void OperatorBinary::AppendText(std::string& out) const {
    left_->AppendText(out);
    out += op_;
    right_->AppendText(out);
}

void OperatorBinary::AppendVariables(std::vector<std::string>& out) const {
    left_->AppendVariables(out);
    right_->AppendVariables(out);
}

Function::Function(std::string fnName, std::shared_ptr<const ParserFunction> method, std::vector<ComponentPtr> params)
    : fnName_(std::move(fnName)),
      method_(std::move(method)),
      params_(std::move(params)),
      constant_(std::all_of(params_.begin(), params_.end(), [](const ComponentPtr& p) { return p->Constant(); })) {}

ParserValue Function::Evaluate(const VariableResolver& resolve) const {
    if (fnName_ == "(") return params_.empty() ? ParserValue{} : params_.front()->Evaluate(resolve);
    if (!method_) return {};
    std::vector<ParserValue> args;
    args.reserve(params_.size());
    for (const ComponentPtr& param : params_) args.push_back(param->Evaluate(resolve));
    try {
        return (*method_)(args);
    } catch (const std::exception&) {
        return {};  // a failing function gives no result, like any other fault of a node
    }
}

void Function::EvaluateConstants() {
    for (ComponentPtr& param : params_) Fold(param);
}

void Function::AppendText(std::string& out) const {
    if (fnName_ != "(") out += fnName_;
    out += '(';
    for (size_t i = 0; i < params_.size(); ++i) {
        if (i > 0) out += ',';
        params_[i]->AppendText(out);
    }
    out += ')';
}

void Function::AppendVariables(std::vector<std::string>& out) const {
    for (const ComponentPtr& param : params_) param->AppendVariables(out);
}

}  // namespace Varnocrest::Parser::Components
