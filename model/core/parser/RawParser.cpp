#include "model/core/parser/RawParser.h"

#include <numbers>
#include <string>

#include "model/core/Log.h"
#include "model/core/parser/Component.h"
#include "model/core/parser/Components.h"

namespace Varnocrest::Parser::Implementation {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030 in UTF-8
constexpr std::string_view kOperatorChars = "+-/*^%=!<>|&?:$";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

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
    auto lead = static_cast<unsigned char>(input[i]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t end = i + 1;
    while (end < input.size() && end < i + length && (static_cast<unsigned char>(input[end]) & 0xC0) == 0x80) ++end;
    return input.substr(i, end - i);
}

ComponentPtr ReadText(std::string_view input, size_t& i) {
    std::string text;
    size_t start = i + 1;
    while (true) {
        size_t quote = input.find('"', start);
        if (quote == std::string_view::npos)
            throw ParserException("Unable to read text constant:" + std::string(input.substr(i)));
        text.append(input.substr(start, quote - start));
        if (quote + 1 < input.size() && input[quote + 1] == '"') {
            text += '"';
            start = quote + 2;
        } else {
            i = quote + 1;
            return std::make_unique<Components::TextValue>(std::move(text));
        }
    }
}

ComponentPtr ReadNumber(std::string_view input, size_t& i) {
    size_t end = i;
    while (end < input.size() && (IsDigit(input[end]) || input[end] == '.')) ++end;
    std::string text(input.substr(i, end - i));
    if (text.front() == '.') text.insert(text.begin(), '0');
    i = end;
    std::optional<double> value = ParseDecimal(text);
    if (!value) throw ParserException("Unable to Parse Value:" + text);
    return std::make_unique<Components::NumericalValue>(*value);
}

ComponentPtr ReadName(std::string_view input, size_t& i) {
    size_t end = i;
    while (end < input.size() && IsNameChar(input[end])) ++end;
    std::string_view name = input.substr(i, end - i);
    i = end;
    if (EqualsIgnoreCase(name, "pi")) return std::make_unique<Components::NumericalValue>(std::numbers::pi);
    if (EqualsIgnoreCase(name, "e")) return std::make_unique<Components::NumericalValue>(std::numbers::e);
    if (EqualsIgnoreCase(name, "true")) return std::make_unique<Components::EvaluatedBlock>(true);
    if (EqualsIgnoreCase(name, "false")) return std::make_unique<Components::EvaluatedBlock>(false);
    // Already the tree's node, so the tree need not build a second one per name.
    return std::make_unique<Components::Variable>(std::string(name));
}

ComponentPtr ReadOperator(std::string_view input, size_t& i, const std::vector<ComponentPtr>& tokens) {
    if (input.substr(i, kPerMille.size()) == kPerMille) {
        i += kPerMille.size();
        return std::make_unique<Component>(ComponentType::BackUnary, std::string(kPerMille));
    }
    std::string_view text = input.substr(i, 1);
    if (i + 1 < input.size()) {
        std::string_view pair = input.substr(i, 2);
        if (pair == "&&" || pair == "||" || pair == "!=" || pair == "<=" || pair == "==" || pair == ">=")
            text = pair;
        else if (pair == "<>")
            text = "!=";
    }
    i += text.size();
    std::string op(text);
    ComponentType type = ComponentType::Binary;
    if (op == "!") {
        type = ComponentType::Unary;
    } else if (op == "%") {
        type = ComponentType::Operator;
    } else if (op == "+" || op == "-") {
        bool opensOperand =
            tokens.empty() || IsOperatorKind(tokens.back()->Type()) || tokens.back()->Type() == ComponentType::Comma ||
            tokens.back()->Type() == ComponentType::BracketOpen || tokens.back()->Type() == ComponentType::IndexerOpen;
        if (opensOperand) type = ComponentType::Unary;
    }
    return std::make_unique<Component>(type, std::move(op));
}

}  // namespace

void RawParser::SolveBackUnaryOperators(std::vector<ComponentPtr>& tokens, const IComponent* next) {
    if (tokens.empty() || tokens.back()->Type() != ComponentType::Operator) return;
    bool operandFollows = false;
    if (next) {
        ComponentType type = next->Type();
        operandFollows = type == ComponentType::Value || type == ComponentType::Variable ||
                         type == ComponentType::BracketOpen || type == ComponentType::IndexerOpen ||
                         type == ComponentType::Function;
    }
    // Followed by an operand it is the remainder; otherwise the percent sign.
    static_cast<Component&>(*tokens.back()).Type(operandFollows ? ComponentType::Binary : ComponentType::BackUnary);
}

void RawParser::Add(std::vector<ComponentPtr>& tokens, ComponentPtr token) {
    SolveBackUnaryOperators(tokens, token.get());
    tokens.push_back(std::move(token));
}

std::optional<std::vector<ComponentPtr>> RawParser::Parse(std::string_view input) {
    std::vector<ComponentPtr> tokens;
    tokens.reserve(input.size());
    size_t i = 0;
    while (i < input.size()) {
        char c = input[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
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
            Add(tokens, std::make_unique<Component>(punctuation, std::string(1, c)));
            ++i;
        } else if (c == '"') {
            Add(tokens, ReadText(input, i));
        } else if (IsDigit(c) || c == '.') {
            Add(tokens, ReadNumber(input, i));
        } else if (kOperatorChars.find(c) != std::string_view::npos || input.substr(i, kPerMille.size()) == kPerMille) {
            Add(tokens, ReadOperator(input, i, tokens));
        } else if (IsLetter(c) || c == '_') {
            Add(tokens, ReadName(input, i));
        } else {
            Zentro::Glimmark::Model::Log("Unsupported Character In Text: {0}", CharacterAt(input, i));
            return std::nullopt;
        }
    }
    SolveBackUnaryOperators(tokens, nullptr);
    return tokens;
}

}  // namespace Varnocrest::Parser::Implementation
