#include "model/core/parser/Parser.h"

#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "model/core/parser/ComponentTree.h"
#include "model/core/parser/Components.h"
#include "model/core/parser/MathFunctions.h"
#include "model/core/parser/MergeConstantsWithOperators.h"
#include "model/core/parser/MergeExpressions.h"
#include "model/core/parser/RawParser.h"
#include "model/core/parser/Validator.h"

namespace Varnocrest::Parser {

using Implementation::ComponentTree;
using Implementation::MergeConstantsWithOperators;
using Implementation::MergeExpressions;
using Implementation::RawParser;
using Implementation::Validator;

namespace {

// Process-wide; the lock lets formulas be evaluated on any thread while it is filled.
struct FunctionRegister {
    std::shared_mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const ParserFunction>> functions;
};

FunctionRegister& functionRegister() {
    static FunctionRegister instance;
    return instance;
}

std::string RegisterKey(std::string_view name) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

ParserFunction OfNumbers(double (*function)(double)) {
    return [function](const std::vector<ParserValue>& args) -> ParserValue {
        if (args.size() != 1) return {};
        return function(ToNumber(args[0]));
    };
}

ParserFunction OfNumbers(double (*function)(double, double)) {
    return [function](const std::vector<ParserValue>& args) -> ParserValue {
        if (args.size() != 2) return {};
        return function(ToNumber(args[0]), ToNumber(args[1]));
    };
}

}  // namespace

ParserValue Parser::Evaluate(std::string_view expression) {
    ComponentPtr tree = GetComponentTree(expression);
    if (!tree) return {};
    if (!tree->Constant()) throw ParserException("Expression Contains Variables");
    return tree->Evaluate({});
}

ParserValue Parser::Evaluate(std::string_view expression, const VariableResolver& resolve) {
    ComponentPtr tree = GetComponentTree(expression);
    if (!tree) return {};
    return tree->Evaluate(resolve);
}

ComponentPtr Parser::GetComponentTree(std::string_view expression) {
    std::vector<ComponentPtr> parts;
    if (!GetComponents(expression, parts)) return nullptr;
    return GetComponentTree(std::move(parts));
}

bool Parser::GetComponents(std::string_view input, std::vector<ComponentPtr>& parts) {
    parts.clear();
    if (input.size() > MaxFormulaLength) return false;
    std::optional<std::vector<ComponentPtr>> tokens = RawParser::Parse(input);
    if (tokens) tokens = MergeConstantsWithOperators::MergeConstants(std::move(*tokens));
    if (!tokens || !Validator::CheckOperators(*tokens)) return false;
    tokens = MergeExpressions::MergeBrackets(std::move(*tokens));
    if (tokens) tokens = MergeExpressions::MergeFunctions(std::move(*tokens));
    if (!tokens) return false;
    parts = std::move(*tokens);
    return true;
}

ComponentPtr Parser::GetComponentTree(std::vector<ComponentPtr> components, bool evaluateConstants) {
    ComponentPtr tree = ComponentTree::MakeComponentTree(components);
    if (!tree || !evaluateConstants) return tree;
    if (tree->Constant()) return std::make_unique<Components::EvaluatedBlock>(tree->Evaluate({}));
    tree->EvaluateConstants();
    return tree;
}

std::optional<std::vector<ComponentPtr>> Parser::GetRawComponents(std::string_view input) {
    return RawParser::Parse(input);
}

void Parser::SetFunction(std::string_view name, ParserFunction function) {
    auto shared = std::make_shared<const ParserFunction>(std::move(function));
    FunctionRegister& reg = functionRegister();
    std::unique_lock lock(reg.mutex);
    reg.functions[RegisterKey(name)] = std::move(shared);
}

std::shared_ptr<const ParserFunction> Parser::GetFunctions(std::string_view name) {
    std::string key = RegisterKey(name);
    FunctionRegister& reg = functionRegister();
    std::shared_lock lock(reg.mutex);
    auto it = reg.functions.find(key);
    return it == reg.functions.end() ? nullptr : it->second;
}

void Parser::RegisterMathFunctions() {
    SetFunction("Abs", OfNumbers([](double x) { return std::fabs(x); }));
    SetFunction("Ceiling", OfNumbers([](double x) { return std::ceil(x); }));
    SetFunction("Floor", OfNumbers([](double x) { return std::floor(x); }));
    SetFunction("Log", OfNumbers([](double x) { return std::log(x); }));
    SetFunction("Truncate", OfNumbers([](double x) { return std::trunc(x); }));
    SetFunction("Sin", OfNumbers([](double x) { return std::sin(x); }));
    SetFunction("Cos", OfNumbers([](double x) { return std::cos(x); }));
    SetFunction("Tan", OfNumbers([](double x) { return std::tan(x); }));
    SetFunction("Acos", OfNumbers([](double x) { return std::acos(x); }));
    SetFunction("Asin", OfNumbers([](double x) { return std::asin(x); }));
    SetFunction("Atan2", OfNumbers([](double y, double x) { return std::atan2(y, x); }));
    SetFunction("Pow", OfNumbers([](double x, double y) { return std::pow(x, y); }));
    SetFunction("Sqrt", OfNumbers([](double x) { return std::sqrt(x); }));
    SetFunction("Round", Implementation::FuncRound);
    SetFunction("If", Implementation::FuncIf);
}

}  // namespace Varnocrest::Parser
