/*
 * Simplifies signs, negations and percent signs in the token list before a tree is built, so that
 * fewer operator nodes remain. Only tokens already typed as Unary or BackUnary are folded or
 * dropped. Tokens change position here, so the partner positions stored by
 * MergeExpressions::MergeBrackets have to be set afterwards.
 */
#include "model/core/parser/MergeConstantsWithOperators.h"

namespace Varnocrest::Parser::Implementation {

namespace {

bool Is(const Token& token, ComponentType type, std::string_view op) {
    // Requiring no value keeps a literal from being taken for an operator.
    return token.type == type && token.value == TokenValue::None && token.text() == op;
}

bool IsNumber(const Token& token) { return token.value == TokenValue::Number; }

}  // namespace

bool MergeConstantsWithOperators::MergeConstants(Tokens& all) {
    std::vector<Token>& tokens = all.list;
    if (!tokens.empty() && tokens.back().type == ComponentType::Unary) return false;
    // From here on a unary token always has a token after it.
    // Compacted in place: a token is written at or before where it was read, and every read
    // looks ahead of the write position.
    size_t out = 0;
    const size_t n = tokens.size();
    for (size_t i = 0; i < n; ++i) {
        const Token token = tokens[i];
        if (token.type != ComponentType::Unary && token.type != ComponentType::BackUnary) {
            tokens[out++] = token;
            continue;
        }
        if (Is(token, ComponentType::Unary, "+")) continue;
        if (Is(token, ComponentType::Unary, "-")) {
            // Two minus signs cancel and both are dropped: ---5 loses the first pair, and the
            // third sign then makes -5.
            if (Is(tokens[i + 1], ComponentType::Unary, "-")) {
                ++i;
                continue;
            }
            // Plus signs between the minus and its number are skipped, so -+5 becomes -5. If
            // anything but a number follows, the minus is kept as an operator.
            size_t next = i + 1;
            while (next < n && Is(tokens[next], ComponentType::Unary, "+")) ++next;
            if (next < n && IsNumber(tokens[next])) {
                tokens[out] = tokens[next];
                tokens[out].number(-tokens[out].number());
                ++out;
                i = next;
                continue;
            }
        } else if (Is(token, ComponentType::Unary, "!")) {
            if (Is(tokens[i + 1], ComponentType::Unary, "!")) {
                ++i;
                continue;
            }
        } else if (token.type == ComponentType::BackUnary && out > 0 && IsNumber(tokens[out - 1])) {
            // Looks at the token last written, not last read, so it sees earlier folds: -50% is
            // first -50, then -0.5, and a second % gives -0.005. After a closing bracket there is
            // no number, and the sign stays.
            Token& number = tokens[out - 1];
            number.number(number.number() / (Is(token, ComponentType::BackUnary, "%") ? 100 : 1000));
            continue;
        }
        tokens[out++] = token;
    }
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(out), tokens.end());
    return true;
}

}  // namespace Varnocrest::Parser::Implementation
