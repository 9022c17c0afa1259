#pragma once
// The working tokens of the passes: punctuation, operators and names (`Component`),
// and groups before the tree is built (`Expression`).
#include <string>
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class Component final : public IComponent {
public:
    Component(ComponentType type, std::string text) : IComponent(type), text_(std::move(text)) {}

    using IComponent::Type;
    // Settles a "%" once the token after it is known.
    void Type(ComponentType type) { SetType(type); }
    bool Constant() const override { return false; }
    ParserValue Combine(std::span<const ParserValue>, const VariableResolver&) const override { return {}; }
    void AppendPiece(std::string& out, size_t) const override { out += text_; }
    // The text without a copy, for the passes that compare operators.
    const std::string& text() const { return text_; }

    // The kind and the text, separated by a tab.
    std::string ToString() const;

private:
    std::string text_;
};

// A group named "(" or "[", or a call named by its function.
class Expression final : public IExpression {
public:
    Expression(std::string functionName, std::vector<ComponentPtr> params)
        : IExpression(TypeOf(functionName)), functionName_(std::move(functionName)), params_(std::move(params)) {}
    ~Expression() override { ReleaseTree(Children()); }

    const std::string& FunctionName() const override { return functionName_; }
    const std::vector<ComponentPtr>& Params() const override { return params_; }
    std::vector<ComponentPtr> TakeParams() { return std::move(params_); }

    bool Constant() const override { return false; }
    std::span<ComponentPtr> Children() override { return params_; }
    ParserValue Combine(std::span<const ParserValue>, const VariableResolver&) const override { return {}; }
    void AppendPiece(std::string& out, size_t i) const override;

private:
    static ComponentType TypeOf(const std::string& functionName);

    std::string functionName_;
    std::vector<ComponentPtr> params_;
};

}  // namespace Varnocrest::Parser::Implementation
