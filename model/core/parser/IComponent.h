#pragma once
// What every token and tree node of a formula offers.
#include <cstdint>
#include <memory>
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

class IComponent {
public:
    virtual ~IComponent() = default;

    virtual ComponentType Type() const = 0;
    // The formula text the node stands for.
    std::string Text() const;
    // True when no name is needed to evaluate.
    virtual bool Constant() const = 0;
    // The distinct names used, left to right.
    std::vector<std::string> Variables() const;
    // `resolve` may be empty when the node is constant.
    virtual ParserValue Evaluate(const VariableResolver& resolve) const = 0;
    // Replaces constant sub-nodes by their values.
    virtual void EvaluateConstants() {}

    // Building blocks of Text and Variables, so deep trees build them in one pass.
    virtual void AppendText(std::string& out) const = 0;
    virtual void AppendVariables(std::vector<std::string>& /*out*/) const {}
};

class IExpression : public IComponent {
public:
    virtual const std::string& FunctionName() const = 0;
    virtual const std::vector<ComponentPtr>& Params() const = 0;
};

inline std::string IComponent::Text() const {
    std::string out;
    AppendText(out);
    return out;
}

inline std::vector<std::string> IComponent::Variables() const {
    std::vector<std::string> out;
    AppendVariables(out);
    return out;
}

}  // namespace Varnocrest::Parser
