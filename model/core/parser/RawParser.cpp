/*
 * Splits formula text into a flat token list in one pass from left to right. Parse looks at the
 * next character and picks a reader, which advances the shared position past what it consumed; Add
 * then appends the token. Two decisions depend on neighbours: ReadOperator looks back at the last
 * token to tell a sign from a binary plus or minus, and a "%" stays undecided until the token
 * after it, or the end of the text, settles it.
 */
#include "model/core/parser/RawParser.h"

#include <numbers>
#include <string>

#include "model/core/Log.h"

namespace Varnocrest::Parser::Implementation {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030 in UTF-8
constexpr std::string_view kOperatorChars = "+-/*^%=!<>|&?:$";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// Only `a` is lowered, so `b` must already be in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

bool IsOperatorKind(ComponentType type) {
    return type == ComponentType::Operator || type == ComponentType::Binary || type == ComponentType::Unary ||
           type == ComponentType::BackUnary;
}

// The whole UTF-8 sequence that starts at `i`, so the message shows the character, not a byte of it.
std::string_view CharacterAt(std::string_view input, size_t i) {
    // The lead byte gives the expected length; the loop stops early at the end of the input or at
    // a byte that is no continuation, so a broken sequence does not swallow the next character.
    auto lead = static_cast<unsigned char>(input[i]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t end = i + 1;
    while (end < input.size() && end < i + length && (static_cast<unsigned char>(input[end]) & 0xC0) == 0x80) ++end;
    return input.substr(i, end - i);
}

// `i` stands on the opening quote and moves only once the closing one is found, so the error
// message can quote from the start of the text. The unescaped text goes into `texts`, and the
// token carries its index there.
Token ReadText(std::string_view input, size_t& i, std::vector<std::string>& texts) {
    std::string text;
    size_t start = i + 1;
    while (true) {
        size_t quote = input.find('"', start);
        if (quote == std::string_view::npos)
            throw ParserException("Unable to read text constant:" + std::string(input.substr(i)));
        text.append(input.substr(start, quote - start));
        // A doubled quote stands for one quote inside the text: "a""b" in the formula yields a"b.
        if (quote + 1 < input.size() && input[quote + 1] == '"') {
            text += '"';
            start = quote + 2;
        } else {
            i = quote + 1;
            Token token(ComponentType::Value);
            token.value = TokenValue::Text;
            token.index = static_cast<uint32_t>(texts.size());
            texts.push_back(std::move(text));
            return token;
        }
    }
}

Token ReadNumber(std::string_view input, size_t& i) {
    // Exponents are not part of a number here: "1e3" becomes the number 1 followed by the name e3.
    size_t end = i;
    while (end < input.size() && (IsDigit(input[end]) || input[end] == '.')) ++end;
    std::string_view digits = input.substr(i, end - i);
    i = end;
    // Most numbers of a formula are small integers, which need no general decimal reading: below
    // 10^15 every one is exact as a double.
    if (digits.size() <= 15 && digits.find('.') == std::string_view::npos) {
        double value = 0;
        for (char c : digits) value = value * 10 + (c - '0');
        return Token::Of(TokenValue::Number, value);
    }
    // A leading point reads as "0." (so "." alone is 0); only then, or for the message, is a copy made.
    std::string withZero;
    // `digits` may view withZero from here on, which is why that string is declared outside the
    // condition. A second point, as in "1.2.3", makes ParseDecimal refuse the text.
    if (digits.front() == '.') digits = withZero.append("0").append(digits);
    std::optional<double> value = ParseDecimal(digits);
    if (!value) throw ParserException("Unable to Parse Value:" + std::string(digits));
    return Token::Of(TokenValue::Number, *value);
}

Token ReadName(std::string_view input, size_t& i) {
    size_t end = i;
    while (end < input.size() && IsNameChar(input[end])) ++end;
    std::string_view name = input.substr(i, end - i);
    i = end;
    // The constants are matched in any letter case before a variable is made, so no variable can
    // be called pi, e, true or false.
    if (EqualsIgnoreCase(name, "pi")) return Token::Of(TokenValue::Number, std::numbers::pi);
    if (EqualsIgnoreCase(name, "e")) return Token::Of(TokenValue::Number, std::numbers::e);
    if (EqualsIgnoreCase(name, "true")) return Token::Of(TokenValue::Truth, 1);
    if (EqualsIgnoreCase(name, "false")) return Token::Of(TokenValue::Truth, 0);
    return Token(ComponentType::Variable, name);
}

Token ReadOperator(std::string_view input, size_t& i, const std::vector<Token>& tokens) {
    // The per mille sign takes three bytes, so it is matched before the one- and two-character
    // operators, which would cut it apart.
    if (input.substr(i, kPerMille.size()) == kPerMille) {
        i += kPerMille.size();
        return Token(ComponentType::BackUnary, kPerMille);
    }
    std::string_view text = input.substr(i, 1);
    size_t length = 1;
    if (i + 1 < input.size()) {
        std::string_view pair = input.substr(i, 2);
        // Pairs are tried before single characters; otherwise "<=" would split into "<" and "=".
        // "<>" is replaced by the literal "!=", so both spellings give the same token, and its
        // text then views static storage instead of the input.
        if (pair == "&&" || pair == "||" || pair == "!=" || pair == "<=" || pair == "==" || pair == ">=") {
            text = pair;
            length = 2;
        } else if (pair == "<>") {
            text = "!=";
            length = 2;
        }
    }
    i += length;
    ComponentType type = ComponentType::Binary;
    if (text == "!") {
        type = ComponentType::Unary;
    } else if (text == "%") {
        type = ComponentType::Operator;
    } else if (text == "+" || text == "-") {
        // A plus or minus is a sign where an operand is still due: at the start (treated like a
        // comma), after an operator, a comma or an opening bracket. In "2*-3" the minus follows a
        // Binary and is Unary; in "2-3" it follows a Value and stays Binary.
        const ComponentType last = tokens.empty() ? ComponentType::Comma : tokens.back().type;
        if (IsOperatorKind(last) || last == ComponentType::Comma || last == ComponentType::BracketOpen ||
            last == ComponentType::IndexerOpen)
            type = ComponentType::Unary;
    }
    return Token(type, text);
}

// A trailing "%" followed by an operand is the remainder; otherwise (or at the end) the percent sign.
void SolveBackUnaryOperators(std::vector<Token>& tokens, const Token* next) {
    // Only "%" is ever left as Operator. "7%3" turns it into Binary because a Value follows, while
    // "7%" and "7%*3" turn it into BackUnary.
    if (tokens.empty() || tokens.back().type != ComponentType::Operator) return;
    bool operandFollows = false;
    if (next) {
        ComponentType type = next->type;
        operandFollows = type == ComponentType::Value || type == ComponentType::Variable ||
                         type == ComponentType::BracketOpen || type == ComponentType::IndexerOpen ||
                         type == ComponentType::Function;
    }
    tokens.back().type = operandFollows ? ComponentType::Binary : ComponentType::BackUnary;
}

void Add(std::vector<Token>& tokens, const Token& token) {
    // Must run before the push, while the undecided "%" is still the last token.
    SolveBackUnaryOperators(tokens, &token);
    tokens.push_back(token);
}

}  // namespace

bool RawParser::Parse(std::string_view input, Tokens& result) {
    result.Clear();
    std::vector<Token>& tokens = result.list;
    size_t i = 0;
    while (i < input.size()) {
        char c = input[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        // Value serves as the mark for "no punctuation", since none of the cases below assigns it.
        ComponentType punctuation = ComponentType::Value;
        switch (c) {
            case '(': punctuation = ComponentType::BracketOpen; break;
            case ')': punctuation = ComponentType::BracketClose; break;
            case '[': punctuation = ComponentType::IndexerOpen; break;
            case ']': punctuation = ComponentType::IndexerClose; break;
            case ',': punctuation = ComponentType::Comma; break;
            default: break;
        }
        if (punctuation != ComponentType::Value) {
            Add(tokens, Token(punctuation, input.substr(i, 1)));
            ++i;
        } else if (c == '"') {
            Add(tokens, ReadText(input, i, result.texts));
        } else if (IsDigit(c) || c == '.') {
            Add(tokens, ReadNumber(input, i));
        } else if (kOperatorChars.find(c) != std::string_view::npos || input.substr(i, kPerMille.size()) == kPerMille) {
            Add(tokens, ReadOperator(input, i, tokens));
        } else if (IsLetter(c) || c == '_') {
            Add(tokens, ReadName(input, i));
        } else {
            Zentro::Glimmark::Model::Log("Unsupported Character In Text: {0}", CharacterAt(input, i));
            // The tokens read so far stay in `result`, and a last "%" may still be undecided, so a
            // caller must not use them after false.
            return false;
        }
    }
    // No token follows any more, so a "%" at the very end becomes the percent sign.
    SolveBackUnaryOperators(tokens, nullptr);
    return true;
}

}  // namespace Varnocrest::Parser::Implementation
