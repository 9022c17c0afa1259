#include "model/core/parser/MergeExpressions.h"

#include <algorithm>

#include "model/core/parser/Component.h"
#include "model/core/parser/Validator.h"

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

}  // namespace

std::optional<std::vector<ComponentPtr>> MergeExpressions::MergeBrackets(std::vector<ComponentPtr> tokens) {
    struct Group {
        ComponentType opener;
        std::vector<ComponentPtr> tokens;
    };
    std::vector<Group> open;  // open.front() is the top level
    open.reserve(8);
    open.push_back({ComponentType::Value, {}});
    open.front().tokens.reserve(tokens.size());
    for (ComponentPtr& token : tokens) {
        ComponentType type = token->Type();
        if (type == ComponentType::BracketOpen || type == ComponentType::IndexerOpen) {
            if (open.size() > MaxNesting) return std::nullopt;
            open.push_back({type, {}});
        } else if (type == ComponentType::BracketClose || type == ComponentType::IndexerClose) {
            ComponentType expected =
                type == ComponentType::BracketClose ? ComponentType::BracketOpen : ComponentType::IndexerOpen;
            if (open.size() == 1 || open.back().opener != expected) return std::nullopt;
            std::vector<ComponentPtr> inner = std::move(open.back().tokens);
            open.pop_back();
            if (std::any_of(inner.begin(), inner.end(), IsComma)) inner = WrapParts(std::move(inner), true);
            const char* name = expected == ComponentType::BracketOpen ? "(" : "[";
            open.back().tokens.push_back(std::make_unique<Expression>(name, std::move(inner)));
        } else {
            open.back().tokens.push_back(std::move(token));
        }
    }
    if (open.size() != 1) return std::nullopt;
    return std::move(open.front().tokens);
}

std::optional<std::vector<ComponentPtr>> MergeExpressions::MergeFunctions(std::vector<ComponentPtr> tokens) {
    // Compacted in place, as a call takes the place of its name.
    size_t out = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        ComponentType type = tokens[i]->Type();
        bool groupFollows = i + 1 < tokens.size() && (tokens[i + 1]->Type() == ComponentType::Bracket ||
                                                      tokens[i + 1]->Type() == ComponentType::Indexer);
        if (type == ComponentType::Variable && groupFollows) {
            auto& group = static_cast<Expression&>(*tokens[i + 1]);
            std::vector<ComponentPtr> params = WrapParts(group.TakeParams(), false);
            if (group.Type() == ComponentType::Bracket) {
                tokens[out++] = std::make_unique<Expression>(tokens[i]->Text(), std::move(params));
            } else {
                params.insert(params.begin(), std::move(tokens[i]));
                tokens[out++] = std::make_unique<Expression>("$INDEX", std::move(params));
            }
            ++i;
        } else if (type == ComponentType::Indexer) {
            return std::nullopt;
        } else {
            tokens[out++] = std::move(tokens[i]);
        }
    }
    tokens.resize(out);
    if (!Validator::CheckOperators(tokens)) return std::nullopt;
    return tokens;
}

}  // namespace Varnocrest::Parser::Implementation
