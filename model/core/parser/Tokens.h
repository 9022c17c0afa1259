#pragma once
// A formula between the passes: one flat array of tokens rather than a node per token, so a long
// formula costs a few allocations, not one per character.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

enum class TokenValue : uint8_t { None, Number, Text, Truth, Held };

// 24 bytes: the passes are bound by memory traffic on long formulas, not by arithmetic.
struct Token {
    explicit Token(ComponentType type, std::string_view text = {})
        : type(type), size_(static_cast<uint32_t>(text.size())), data_(text.data()) {}

    // A number, or a truth value as 0 or 1.
    static Token Of(TokenValue value, double number) {
        Token token(ComponentType::Value);
        token.value = value;
        token.number_ = number;
        return token;
    }

    // An operator, punctuation or a name: a view of the formula, of a static text or of a component.
    std::string_view text() const { return HasNumber() ? std::string_view() : std::string_view(data_, size_); }
    double number() const { return HasNumber() ? number_ : 0; }
    void number(double number) {
        if (HasNumber()) number_ = number;
    }

    ComponentType type;
    TokenValue value = TokenValue::None;
    bool call = false;  // a name that calls the group after it
    // An opener's closer and a closer's opener, once grouped; a Text's place in Tokens::texts,
    // a Held's in Tokens::held.
    uint32_t index = 0;

private:
    bool HasNumber() const { return value == TokenValue::Number || value == TokenValue::Truth; }

    uint32_t size_;
    union {
        const char* data_;
        double number_;
    };
};
static_assert(sizeof(Token) <= 24);

struct Tokens {
    std::vector<Token> list;
    std::vector<std::string> texts;  // text constants, quotes undoubled
    std::vector<ComponentPtr> held;  // nodes of a caller's components, passed through as operands

    // Empty, keeping the capacity for the next formula.
    void Clear();
    // The node a token stands for: its value, its name, or a working token with its text.
    ComponentPtr ToComponent(size_t i);
    // Every token as its node, ungrouped.
    std::vector<ComponentPtr> ToComponents();
    // Groups and calls as `Expression`s: a "(" or "[" group keeps its commas and wraps each part of
    // two or more tokens in a "(" group; a call has one component per argument.
    std::vector<ComponentPtr> ToGroupedComponents();
    // Grouped components back into tokens, for building their tree. Names view the components,
    // which must outlive the tokens; their values and built nodes are moved into `held`.
    static std::optional<Tokens> FromComponents(std::vector<ComponentPtr>& components);
};

}  // namespace Varnocrest::Parser::Implementation
