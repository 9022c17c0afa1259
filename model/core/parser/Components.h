/*
 * Gives the formula tree its concrete nodes: leaves that hold a value or a name, and composites
 * that own their children. A node supplies only its own step, Combine for a value and AppendPiece
 * for text, while the walks in IComponent decide the order. Composites expose their owning slots
 * through Children(), so folding can replace a child in place and freeing can take it out. Their
 * constancy is stored at construction, so asking for it costs no walk.
 */
#pragma once
// The nodes of a formula's tree.
#include <memory>
#include <string>
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Components {

class NumericalValue final : public IComponent {
public:
    explicit NumericalValue(double value) : IComponent(ComponentType::Value), value_(value) {}
    double Value() const { return value_; }
    // Parents keep a stored constant flag, which stays right because this node is constant
    // whatever number it holds.
    void Value(double value) { value_ = value; }

    bool Constant() const override { return true; }
    ParserValue Combine(std::span<const ParserValue>, const VariableResolver&) const override { return value_; }
    void AppendPiece(std::string& out, size_t) const override { AppendNumber(out, value_); }

private:
    double value_;
};

// Kept apart from EvaluatedBlock because it writes its text back as a quoted literal, with inner
// quotes doubled.
class TextValue final : public IComponent {
public:
    explicit TextValue(std::string value) : IComponent(ComponentType::Value), value_(std::move(value)) {}
    const std::string& Value() const { return value_; }

    bool Constant() const override { return true; }
    ParserValue Combine(std::span<const ParserValue>, const VariableResolver&) const override { return value_; }
    void AppendPiece(std::string& out, size_t) const override;

private:
    std::string value_;
};

// A folded constant, or a truth value of the text.
class EvaluatedBlock final : public IComponent {
public:
    explicit EvaluatedBlock(ParserValue value) : IComponent(ComponentType::Value), value_(std::move(value)) {}
    const ParserValue& Value() const { return value_; }

    bool Constant() const override { return true; }
    ParserValue Combine(std::span<const ParserValue>, const VariableResolver&) const override { return value_; }
    // Goes through ToText instead of the quoting in TextValue, so swapping one node kind for the
    // other can change the text form.
    void AppendPiece(std::string& out, size_t) const override { out += ToText(value_); }

private:
    ParserValue value_;
};

// The one leaf here that is not constant; it makes every composite above it non-constant too,
// which keeps folding away from it.
class Variable final : public IComponent {
public:
    explicit Variable(std::string varName) : IComponent(ComponentType::Variable), varName_(std::move(varName)) {}
    const std::string& varName() const { return varName_; }

    bool Constant() const override { return false; }
    ParserValue Combine(std::span<const ParserValue>, const VariableResolver& resolve) const override;
    void AppendPiece(std::string& out, size_t) const override { out += varName_; }
    void AppendOwnVariables(std::vector<std::string>& out) const override;

private:
    std::string varName_;
};

// A prefix sign or negation, or (`Back`) a postfix "%" or "‰".
class OperatorUnary final : public IComponent {
public:
    OperatorUnary(std::string op, ComponentPtr right, bool back);
    // Has to run in this class: in the base destructor right_ would already be gone and Children()
    // would no longer reach this override.
    ~OperatorUnary() override { ReleaseTree(Children()); }
    const std::string& Op() const { return op_; }
    const IComponent& Right() const { return *right_[0]; }
    bool Back() const { return back_; }

    bool Constant() const override { return constant_; }
    std::span<ComponentPtr> Children() override { return right_; }
    ParserValue Combine(std::span<const ParserValue> values, const VariableResolver& resolve) const override;
    void AppendPiece(std::string& out, size_t i) const override;

private:
    std::string op_;
    // An array of one, so that Children() can hand it out as a span over the owning slot.
    ComponentPtr right_[1];
    bool back_;
    bool constant_;  // fixed at construction: folding only swaps constant nodes for constant ones
};

class OperatorBinary final : public IComponent {
public:
    OperatorBinary(ComponentPtr left, std::string op, ComponentPtr right);
    ~OperatorBinary() override { ReleaseTree(Children()); }
    const IComponent& Left() const { return *sides_[0]; }
    const std::string& Op() const { return op_; }
    const IComponent& Right() const { return *sides_[1]; }

    bool Constant() const override { return constant_; }
    // Both sides always, left first: there is no short cut.
    std::span<ComponentPtr> Children() override { return sides_; }
    ParserValue Combine(std::span<const ParserValue> values, const VariableResolver& resolve) const override;
    void AppendPiece(std::string& out, size_t i) const override;

private:
    // Left at 0, right at 1; Combine receives the values in the same order.
    ComponentPtr sides_[2];
    std::string op_;
    size_t level_;  // in OrderOfOperation::BinaryOrder
    // Must stay declared after sides_: members are initialised in declaration order, and the
    // constructor reads the children from there.
    bool constant_;
};

// A call of a registered function, or a bracket (`FnName` "(") that stands for its one parameter.
class Function final : public IExpression {
public:
    Function(std::string fnName, std::shared_ptr<const ParserFunction> method, std::vector<ComponentPtr> params);
    ~Function() override { ReleaseTree(Children()); }
    const std::string& FnName() const { return fnName_; }
    const std::shared_ptr<const ParserFunction>& Method() const { return method_; }

    const std::string& FunctionName() const override { return fnName_; }
    const std::vector<ComponentPtr>& Params() const override { return params_; }
    bool Constant() const override { return constant_; }
    // Hands out the slots themselves: a caller may replace a node, but the number of parameters
    // stays as built.
    std::span<ComponentPtr> Children() override { return params_; }
    ParserValue Combine(std::span<const ParserValue> values, const VariableResolver& resolve) const override;
    void AppendPiece(std::string& out, size_t i) const override;

private:
    std::string fnName_;
    // Shared, so the node keeps the function alive; null for a bracket, whose Combine returns
    // before using it.
    std::shared_ptr<const ParserFunction> method_;
    std::vector<ComponentPtr> params_;
    // True for a call without parameters, as nothing below it needs a name; folding then replaces
    // such a call by its value.
    bool constant_;
};

}  // namespace Varnocrest::Parser::Components
