/*
 * Matches the brackets of a token list and then checks its top level as a sequence of operands and
 * operators. MergeBrackets must succeed first, because MergeFunctions uses the partner positions
 * it stores to jump over groups. Both return false for a malformed formula.
 */
#include "model/core/parser/MergeExpressions.h"

#include <cstdint>
#include <vector>

#include "model/core/parser/Validator.h"

namespace Varnocrest::Parser::Implementation {

namespace {

bool IsOpener(ComponentType type) { return type == ComponentType::BracketOpen || type == ComponentType::IndexerOpen; }

}  // namespace

bool MergeExpressions::MergeBrackets(Tokens& tokens) {
    std::vector<Token>& list = tokens.list;
    std::vector<uint32_t> open;
    for (size_t i = 0; i < list.size(); ++i) {
        const ComponentType type = list[i].type;
        if (IsOpener(type)) {
            // Exactly MaxNesting open groups are accepted; one more is refused.
            if (open.size() + 1 > MaxNesting) return false;
            open.push_back(static_cast<uint32_t>(i));
        } else if (type == ComponentType::BracketClose || type == ComponentType::IndexerClose) {
            const ComponentType expected =
                type == ComponentType::BracketClose ? ComponentType::BracketOpen : ComponentType::IndexerOpen;
            if (open.empty() || list[open.back()].type != expected) return false;
            // Both ends learn each other's position. In (a,(b)) tokens 0 and 6 are paired, and 3
            // and 5.
            list[open.back()].index = static_cast<uint32_t>(i);
            list[i].index = open.back();
            open.pop_back();
        }
    }
    return open.empty();
}

bool MergeExpressions::MergeFunctions(Tokens& tokens) {
    std::vector<Token>& list = tokens.list;
    // The kinds of the top-level parts, a group or a call counting as one.
    std::vector<ComponentType> types;
    for (size_t i = 0; i < list.size(); ++i) {
        Token& token = list[i];
        const bool groupFollows = i + 1 < list.size() && IsOpener(list[i + 1].type);
        // Tested before the openers below, so an indexer group is accepted only straight after a
        // name.
        if (token.type == ComponentType::Variable && groupFollows) {
            token.call = true;
            types.push_back(ComponentType::Function);
            // Continues behind the closing token, so the contents of the group are not seen in
            // this pass. For f(a)*(b+c) the list is Function, the operator's type, Bracket.
            i = list[i + 1].index;
        } else if (token.type == ComponentType::IndexerOpen) {
            return false;
        } else if (token.type == ComponentType::BracketOpen) {
            types.push_back(ComponentType::Bracket);
            i = token.index;
        } else {
            types.push_back(token.type);
        }
    }
    return Validator::CheckOperators(types);
}

}  // namespace Varnocrest::Parser::Implementation
