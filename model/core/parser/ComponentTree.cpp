#include "model/core/parser/ComponentTree.h"

#include <algorithm>

#include "model/core/parser/Component.h"
#include "model/core/parser/Components.h"
#include "model/core/parser/OrderOfOperation.h"
#include "model/core/parser/Parser.h"

namespace Varnocrest::Parser::Implementation {

namespace {

struct Subtree {
    ComponentPtr node;  // null: no node
    size_t depth = 0;

    // Grows the tree by one level over `node`; gives up once too deep.
    template <class Node, class... Args>
    void Wrap(Args&&... args) {
        node = ++depth > ComponentTree::MaxDepth ? nullptr : std::make_unique<Node>(std::forward<Args>(args)...);
    }
};

Subtree Build(std::span<ComponentPtr> tokens);

// Operator tokens are always `Component`s; anything else of an operator kind is no operator.
const Component* OperatorToken(const ComponentPtr& token, ComponentType type) {
    return token->Type() == type ? dynamic_cast<const Component*>(token.get()) : nullptr;
}

size_t BinaryLevel(const ComponentPtr& token) {
    const Component* op = OperatorToken(token, ComponentType::Binary);
    return op ? OrderOfOperation::Level(op->text()) : OrderOfOperation::NoLevel;
}

// Splitting at the rightmost operator of `level`, then again in the left part, and so on,
// is the same as chaining the parts between all of them from the left.
Subtree BuildChain(std::span<ComponentPtr> tokens, size_t level) {
    Subtree tree;
    std::string op;
    size_t partBegin = 0;
    for (size_t i = 0; i <= tokens.size(); ++i) {
        bool split = i < tokens.size() && BinaryLevel(tokens[i]) == level;
        if (!split && i < tokens.size()) continue;
        Subtree operand = Build(tokens.subspan(partBegin, i - partBegin));
        if (!operand.node) return {};
        if (!tree.node) {
            tree = std::move(operand);
        } else {
            tree.depth = std::max(tree.depth, operand.depth);
            tree.Wrap<Components::OperatorBinary>(std::move(tree.node), std::move(op), std::move(operand.node));
            if (!tree.node) return {};
        }
        if (split) op = static_cast<const Component&>(*tokens[i]).text();
        partBegin = i + 1;
    }
    return tree;
}

Subtree BuildGroup(Expression& group) {
    std::vector<ComponentPtr> params = group.TakeParams();
    if (group.Type() == ComponentType::Bracket) {
        auto isComma = [](const ComponentPtr& p) { return p->Type() == ComponentType::Comma; };
        if (std::any_of(params.begin(), params.end(), isComma)) return {};
        Subtree inner = Build(params);
        if (!inner.node) return {};
        std::vector<ComponentPtr> one;
        one.push_back(std::move(inner.node));
        inner.Wrap<Components::Function>("(", nullptr, std::move(one));
        return inner;
    }
    // One tree per argument: the grouping left one token per argument.
    Subtree call;
    for (ComponentPtr& param : params) {
        Subtree argument = Build(std::span(&param, 1));
        if (!argument.node) return {};
        param = std::move(argument.node);
        call.depth = std::max(call.depth, argument.depth);
    }
    const std::string& name = group.FunctionName();
    call.Wrap<Components::Function>(name, Parser::GetFunctions(name), std::move(params));
    return call;
}

Subtree BuildLeaf(ComponentPtr token) {
    switch (token->Type()) {
        case ComponentType::Value: return {std::move(token), 1};
        case ComponentType::Variable:
            if (const auto* name = dynamic_cast<const Component*>(token.get()))
                return {std::make_unique<Components::Variable>(name->text()), 1};
            return {std::move(token), 1};
        case ComponentType::Bracket:
        case ComponentType::Function:
            if (auto* group = dynamic_cast<Expression*>(token.get())) return BuildGroup(*group);
            return {};
        default: return {};
    }
}

Subtree Build(std::span<ComponentPtr> tokens) {
    if (tokens.empty()) return {};
    size_t level = OrderOfOperation::NoLevel;
    for (const ComponentPtr& token : tokens) level = std::min(level, BinaryLevel(token));
    if (level != OrderOfOperation::NoLevel) return BuildChain(tokens, level);

    // Prefix operators enclose postfix ones: "-5%" is -(5%).
    size_t first = 0;
    while (first < tokens.size() && OperatorToken(tokens[first], ComponentType::Unary)) ++first;
    size_t last = tokens.size();
    while (last > first && OperatorToken(tokens[last - 1], ComponentType::BackUnary)) --last;
    if (last - first != 1) return {};
    Subtree tree = BuildLeaf(std::move(tokens[first]));
    for (size_t i = last; i < tokens.size() && tree.node; ++i)
        tree.Wrap<Components::OperatorUnary>(tokens[i]->Text(), std::move(tree.node), true);
    for (size_t i = first; i-- > 0 && tree.node;)
        tree.Wrap<Components::OperatorUnary>(tokens[i]->Text(), std::move(tree.node), false);
    return tree;
}

}  // namespace

ComponentPtr ComponentTree::MakeComponentTree(std::span<ComponentPtr> tokens) { return Build(tokens).node; }

}  // namespace Varnocrest::Parser::Implementation
