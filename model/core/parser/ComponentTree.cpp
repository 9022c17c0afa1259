#include "model/core/parser/ComponentTree.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/core/parser/Component.h"
#include "model/core/parser/Components.h"
#include "model/core/parser/OrderOfOperation.h"
#include "model/core/parser/Parser.h"

namespace Varnocrest::Parser::Implementation {

namespace {

// Operator tokens are always `Component`s; anything else of an operator kind is no operator.
// An exact type test rather than a cast: it is asked of every operator token.
const Component* OperatorToken(const ComponentPtr& token, ComponentType type) {
    const IComponent& node = *token;
    if (node.Type() != type || typeid(node) != typeid(Component)) return nullptr;
    return static_cast<const Component*>(&node);
}

// The text of a token that OperatorToken accepted.
const std::string& OperatorText(const ComponentPtr& token) { return static_cast<const Component&>(*token).text(); }

// A group still to build: only working tokens of a group kind are Expressions.
Expression* UnbuiltGroup(const ComponentPtr& token) {
    const ComponentType type = token->Type();
    if (type != ComponentType::Bracket && type != ComponentType::Indexer && type != ComponentType::Function)
        return nullptr;
    return dynamic_cast<Expression*>(token.get());
}

// An operand: a value, a name, or a group that has already been built into a node.
ComponentPtr Primary(ComponentPtr token) {
    switch (token->Type()) {
        case ComponentType::Value: return token;
        case ComponentType::Variable:
            // The tokenizer makes the node itself; a name token from elsewhere is converted.
            if (const IComponent& node = *token; typeid(node) == typeid(Components::Variable)) return token;
            if (const auto* name = dynamic_cast<const Component*>(token.get()))
                return std::make_unique<Components::Variable>(name->text());
            return token;
        case ComponentType::Bracket:
        case ComponentType::Function:
            // Groups are built before the ranges that hold them; a built one is no Expression.
            if (UnbuiltGroup(token)) return nullptr;
            return token;
        default: return nullptr;
    }
}

// The range as operands between binary operators, each operand its prefix operators, one primary
// and its postfix operators ("-5%" is -(5%)). The operators are left-associative, one level each,
// which is the same tree as splitting at the rightmost operator of the loosest level present.
ComponentPtr BuildRange(std::span<ComponentPtr> tokens) {
    struct Pending {
        size_t level;
        const std::string* op;  // in its token, which lives until the range is built
    };
    std::vector<ComponentPtr> operands;
    std::vector<Pending> operators;
    auto reduce = [&] {
        ComponentPtr right = std::move(operands.back());
        operands.pop_back();
        ComponentPtr left = std::move(operands.back());
        operands.back() =
            std::make_unique<Components::OperatorBinary>(std::move(left), *operators.back().op, std::move(right));
        operators.pop_back();
    };
    size_t i = 0;
    const size_t n = tokens.size();
    for (;;) {
        const size_t prefix = i;
        while (i < n && OperatorToken(tokens[i], ComponentType::Unary)) ++i;
        if (i == n) return nullptr;
        const size_t primary = i++;
        ComponentPtr operand = Primary(std::move(tokens[primary]));
        if (!operand) return nullptr;
        for (; i < n && OperatorToken(tokens[i], ComponentType::BackUnary); ++i)
            operand = std::make_unique<Components::OperatorUnary>(OperatorText(tokens[i]), std::move(operand), true);
        for (size_t k = primary; k-- > prefix;)
            operand = std::make_unique<Components::OperatorUnary>(OperatorText(tokens[k]), std::move(operand), false);
        operands.push_back(std::move(operand));
        if (i == n) break;
        const Component* op = OperatorToken(tokens[i], ComponentType::Binary);
        const size_t level = op ? OrderOfOperation::Level(op->text()) : OrderOfOperation::NoLevel;
        if (level == OrderOfOperation::NoLevel) return nullptr;
        while (!operators.empty() && operators.back().level >= level) reduce();
        operators.push_back({level, &op->text()});
        ++i;
    }
    while (!operators.empty()) reduce();
    return std::move(operands.back());
}

// A "(" group stands for its one range; a call gets one tree per argument, as the grouping left
// one token per argument.
ComponentPtr BuildGroup(Expression& group) {
    std::vector<ComponentPtr> params = group.TakeParams();
    if (group.Type() == ComponentType::Bracket) {
        auto isComma = [](const ComponentPtr& p) { return p->Type() == ComponentType::Comma; };
        if (std::any_of(params.begin(), params.end(), isComma)) return nullptr;
        ComponentPtr inner = BuildRange(params);
        if (!inner) return nullptr;
        std::vector<ComponentPtr> one;
        one.push_back(std::move(inner));
        return std::make_unique<Components::Function>("(", nullptr, std::move(one));
    }
    if (group.Type() != ComponentType::Function) return nullptr;  // an indexer outside a call
    for (ComponentPtr& param : params) {
        param = BuildRange(std::span(&param, 1));
        if (!param) return nullptr;
    }
    const std::string& name = group.FunctionName();
    return std::make_unique<Components::Function>(name, Parser::GetFunctions(name), std::move(params));
}

}  // namespace

ComponentPtr ComponentTree::MakeComponentTree(std::span<ComponentPtr> tokens) {
    if (tokens.empty()) return nullptr;
    // Every group below the range, children before their parents; each is then replaced in its
    // slot by the node built from it.
    std::vector<ComponentPtr*> groups;
    std::vector<ComponentPtr*> pending;
    for (ComponentPtr& token : tokens)
        if (UnbuiltGroup(token)) pending.push_back(&token);
    while (!pending.empty()) {
        ComponentPtr* slot = pending.back();
        pending.pop_back();
        groups.push_back(slot);
        for (ComponentPtr& param : (*slot)->Children())
            if (UnbuiltGroup(param)) pending.push_back(&param);
    }
    for (size_t k = groups.size(); k-- > 0;) {
        ComponentPtr* slot = groups[k];
        ComponentPtr node = BuildGroup(static_cast<Expression&>(**slot));
        if (!node) return nullptr;
        *slot = std::move(node);
    }
    return BuildRange(tokens);
}

}  // namespace Varnocrest::Parser::Implementation
