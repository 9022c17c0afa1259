#include "model/core/parser/Tokens.h"

#include <span>
#include <utility>

#include "model/core/parser/Component.h"
#include "model/core/parser/Components.h"

namespace Varnocrest::Parser::Implementation {

namespace {

bool IsComma(const ComponentPtr& token) { return token->Type() == ComponentType::Comma; }

// Wraps each comma-separated part of two or more tokens in a "(" group, so that one token
// stands for one argument; the commas stay between the parts when `keepCommas`.
std::vector<ComponentPtr> WrapParts(std::vector<ComponentPtr> tokens, bool keepCommas) {
    std::vector<ComponentPtr> out;
    auto partBegin = tokens.begin();
    for (auto it = tokens.begin();; ++it) {
        if (it != tokens.end() && !IsComma(*it)) continue;
        if (it - partBegin == 1) {
            out.push_back(std::move(*partBegin));
        } else if (it - partBegin > 1) {
            std::vector<ComponentPtr> part(std::make_move_iterator(partBegin), std::make_move_iterator(it));
            out.push_back(std::make_unique<Expression>("(", std::move(part)));
        }
        if (it == tokens.end()) break;
        if (keepCommas) out.push_back(std::move(*it));
        partBegin = it + 1;
    }
    return out;
}

bool IsOpener(const Token& token) {
    return token.value == TokenValue::None &&
           (token.type == ComponentType::BracketOpen || token.type == ComponentType::IndexerOpen);
}

// Operators and commas stay tokens; brackets only come as groups, so a loose one is held like any
// other node and is then no operand.
bool IsWorkingKind(ComponentType type) {
    switch (type) {
        case ComponentType::Comma:
        case ComponentType::Operator:
        case ComponentType::Binary:
        case ComponentType::Unary:
        case ComponentType::BackUnary: return true;
        default: return false;
    }
}

// The name a component stands for, or nullopt.
std::optional<std::string_view> NameOf(const IComponent& node) {
    if (node.Type() != ComponentType::Variable) return std::nullopt;
    if (const auto* variable = dynamic_cast<const Components::Variable*>(&node)) return variable->varName();
    if (const auto* token = dynamic_cast<const Component*>(&node)) return token->text();
    return std::nullopt;
}

}  // namespace

void Tokens::Clear() {
    list.clear();
    texts.clear();
    held.clear();
}

ComponentPtr Tokens::ToComponent(size_t i) {
    const Token& token = list[i];
    switch (token.value) {
        case TokenValue::Number: return std::make_unique<Components::NumericalValue>(token.number());
        case TokenValue::Text: return std::make_unique<Components::TextValue>(std::move(texts[token.index]));
        case TokenValue::Truth: return std::make_unique<Components::EvaluatedBlock>(token.number() != 0);
        case TokenValue::Held: return std::move(held[token.index]);
        case TokenValue::None: break;
    }
    if (token.type == ComponentType::Variable) return std::make_unique<Components::Variable>(std::string(token.text()));
    return std::make_unique<Component>(token.type, std::string(token.text()));
}

std::vector<ComponentPtr> Tokens::ToComponents() {
    std::vector<ComponentPtr> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) out.push_back(ToComponent(i));
    return out;
}

std::vector<ComponentPtr> Tokens::ToGroupedComponents() {
    struct Group {
        size_t opener;
        std::vector<ComponentPtr> items;
        bool commas = false;
    };
    std::vector<Group> open(1);  // open.front() is the top level
    for (size_t i = 0; i < list.size(); ++i) {
        const Token& token = list[i];
        if (token.call) continue;  // taken by the group after it
        if (IsOpener(token)) {
            open.push_back({i, {}});
            continue;
        }
        if (token.value == TokenValue::None &&
            (token.type == ComponentType::BracketClose || token.type == ComponentType::IndexerClose)) {
            Group group = std::move(open.back());
            open.pop_back();
            const bool bracket = list[group.opener].type == ComponentType::BracketOpen;
            ComponentPtr made;
            if (group.opener > 0 && list[group.opener - 1].call) {
                std::vector<ComponentPtr> params = WrapParts(std::move(group.items), false);
                if (bracket) {
                    made = std::make_unique<Expression>(std::string(list[group.opener - 1].text()), std::move(params));
                } else {
                    params.insert(params.begin(), ToComponent(group.opener - 1));
                    made = std::make_unique<Expression>("$INDEX", std::move(params));
                }
            } else {
                std::vector<ComponentPtr> inner =
                    group.commas ? WrapParts(std::move(group.items), true) : std::move(group.items);
                made = std::make_unique<Expression>(bracket ? "(" : "[", std::move(inner));
            }
            open.back().items.push_back(std::move(made));
            continue;
        }
        if (token.value == TokenValue::None && token.type == ComponentType::Comma) open.back().commas = true;
        open.back().items.push_back(ToComponent(i));
    }
    return std::move(open.front().items);
}

std::optional<Tokens> Tokens::FromComponents(std::vector<ComponentPtr>& components) {
    Tokens out;
    struct Pending {
        std::span<ComponentPtr> items;
        size_t next;
        ComponentType closer;  // Value for the top level
        bool commas;           // a call's arguments, which the grouping had parted from their commas
        uint32_t opener;
    };
    std::vector<Pending> stack{{components, 0, ComponentType::Value, false, 0}};
    while (!stack.empty()) {
        Pending& pending = stack.back();
        if (pending.next == pending.items.size()) {
            if (pending.closer != ComponentType::Value) {
                const auto closer = static_cast<uint32_t>(out.list.size());
                Token token = Token(pending.closer, pending.closer == ComponentType::BracketClose ? ")" : "]");
                token.index = pending.opener;
                out.list[pending.opener].index = closer;
                out.list.push_back(token);
            }
            stack.pop_back();
            continue;
        }
        if (pending.commas && pending.next > 0) out.list.push_back(Token(ComponentType::Comma, ","));
        ComponentPtr& item = pending.items[pending.next++];
        if (auto* group = dynamic_cast<Expression*>(item.get())) {
            std::span<ComponentPtr> params = group->Children();
            bool commas = false;
            bool bracket = true;
            if (group->Type() == ComponentType::Function) {
                commas = true;
                std::optional<std::string_view> name = group->FunctionName();
                if (group->FunctionName() == "$INDEX") {
                    if (params.empty()) return std::nullopt;
                    name = NameOf(*params.front());
                    if (!name) return std::nullopt;
                    params = params.subspan(1);
                    bracket = false;
                }
                Token call(ComponentType::Variable, *name);
                call.call = true;
                out.list.push_back(call);
            } else {
                bracket = group->Type() == ComponentType::Bracket;
            }
            const auto opener = static_cast<uint32_t>(out.list.size());
            out.list.push_back(
                Token(bracket ? ComponentType::BracketOpen : ComponentType::IndexerOpen, bracket ? "(" : "["));
            stack.push_back(
                {params, 0, bracket ? ComponentType::BracketClose : ComponentType::IndexerClose, commas, opener});
            continue;
        }
        if (std::optional<std::string_view> name = NameOf(*item)) {
            out.list.emplace_back(ComponentType::Variable, *name);
        } else if (const auto* working = dynamic_cast<const Component*>(item.get());
                   working && IsWorkingKind(working->Type())) {
            out.list.push_back(Token(working->Type(), working->text()));
        } else {
            Token token(item->Type());
            token.value = TokenValue::Held;
            token.index = static_cast<uint32_t>(out.held.size());
            out.held.push_back(std::move(item));
            out.list.push_back(token);
        }
    }
    return out;
}

}  // namespace Varnocrest::Parser::Implementation
