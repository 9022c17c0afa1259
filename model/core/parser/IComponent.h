#pragma once
// What every token and tree node of a formula offers.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/core/parser/ParserValue.h"

namespace Varnocrest::Parser {

enum class ComponentType : int32_t {
    Comma = 0,
    Operator = 1,  // a "%" whose role is not yet settled
    Binary = 2,
    Unary = 3,
    BackUnary = 4,
    Function = 5,
    Indexer = 6,
    IndexerOpen = 7,
    IndexerClose = 8,
    Bracket = 9,
    BracketOpen = 10,
    BracketClose = 11,
    Value = 12,
    Variable = 13,
};

class IComponent;
using ComponentPtr = std::unique_ptr<IComponent>;

// Every pass over a tree (evaluating, folding, the text form, the names, freeing) walks it with an
// explicit stack, so a formula may be as deep as it is long without exhausting the thread's stack.
class IComponent {
public:
    virtual ~IComponent() = default;

    // Kept in the node rather than asked of it: every pass reads it for every token.
    ComponentType Type() const { return type_; }
    // The formula text the node stands for.
    std::string Text() const;
    // True when no name is needed to evaluate.
    virtual bool Constant() const = 0;
    // The distinct names used, left to right.
    std::vector<std::string> Variables() const;
    // `resolve` may be empty when the node is constant. A node with children evaluates its tree.
    virtual ParserValue Evaluate(const VariableResolver& resolve) const;
    // Replaces constant sub-nodes by their values.
    void EvaluateConstants();

    // The nodes below, in order; none for a leaf.
    virtual std::span<ComponentPtr> Children() { return {}; }
    std::span<const ComponentPtr> Children() const { return const_cast<IComponent*>(this)->Children(); }
    // A node with children: its value from theirs, in order. A leaf: its own value.
    virtual ParserValue Combine(std::span<const ParserValue> values, const VariableResolver& resolve) const = 0;
    // The text form, piece by piece: piece i stands before child i, piece n (n the count of
    // children) after the last; a leaf has the one piece 0.
    virtual void AppendPiece(std::string& out, size_t i) const = 0;
    void AppendText(std::string& out) const;
    virtual void AppendOwnVariables(std::vector<std::string>& /*out*/) const {}

protected:
    explicit IComponent(ComponentType type) : type_(type) {}
    void SetType(ComponentType type) { type_ = type; }

    // Frees the nodes below without recursing once per level; composite nodes call it from their
    // destructors.
    static void ReleaseTree(std::span<ComponentPtr> children) noexcept;

private:
    ComponentType type_;
};

class IExpression : public IComponent {
public:
    using IComponent::IComponent;
    virtual const std::string& FunctionName() const = 0;
    virtual const std::vector<ComponentPtr>& Params() const = 0;
};

}  // namespace Varnocrest::Parser
