#include "model/core/parser/MergeConstantsWithOperators.h"

#include "model/core/parser/Component.h"
#include "model/core/parser/Components.h"

namespace Varnocrest::Parser::Implementation {

namespace {

bool Is(const ComponentPtr& token, ComponentType type, std::string_view op) {
    if (token->Type() != type) return false;
    const auto* component = dynamic_cast<const Component*>(token.get());
    return component && component->text() == op;
}

Components::NumericalValue* AsNumber(const ComponentPtr& token) {
    return dynamic_cast<Components::NumericalValue*>(token.get());
}

}  // namespace

std::optional<std::vector<ComponentPtr>> MergeConstantsWithOperators::MergeConstants(std::vector<ComponentPtr> tokens) {
    if (!tokens.empty() && tokens.back()->Type() == ComponentType::Unary) return std::nullopt;
    // From here on a unary token always has a token after it.
    // Compacted in place: a token is written at or before where it was read, and every read
    // looks ahead of the write position.
    size_t out = 0;
    const size_t n = tokens.size();
    for (size_t i = 0; i < n; ++i) {
        ComponentPtr& token = tokens[i];
        if (token->Type() != ComponentType::Unary && token->Type() != ComponentType::BackUnary) {
            tokens[out++] = std::move(token);
            continue;
        }
        if (Is(token, ComponentType::Unary, "+")) continue;
        if (Is(token, ComponentType::Unary, "-")) {
            if (Is(tokens[i + 1], ComponentType::Unary, "-")) {
                ++i;
                continue;
            }
            size_t next = i + 1;
            while (next < n && Is(tokens[next], ComponentType::Unary, "+")) ++next;
            if (next < n) {
                if (Components::NumericalValue* number = AsNumber(tokens[next])) {
                    number->Value(-number->Value());
                    tokens[out++] = std::move(tokens[next]);
                    i = next;
                    continue;
                }
            }
        } else if (Is(token, ComponentType::Unary, "!")) {
            if (Is(tokens[i + 1], ComponentType::Unary, "!")) {
                ++i;
                continue;
            }
        } else if (token->Type() == ComponentType::BackUnary && out > 0) {
            if (Components::NumericalValue* number = AsNumber(tokens[out - 1])) {
                bool percent = Is(token, ComponentType::BackUnary, "%");
                number->Value(number->Value() / (percent ? 100 : 1000));
                continue;
            }
        }
        tokens[out++] = std::move(token);
    }
    tokens.resize(out);
    return tokens;
}

}  // namespace Varnocrest::Parser::Implementation
