#pragma once
// Evaluates arithmetic formulas of the design tables (prices in the letter n and the like).
// Errors: ParserException for an unterminated text, an unreadable number, and names in a
// formula evaluated without a resolver; every other fault gives no result (an empty ParserValue).
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "model/core/parser/IComponent.h"
#include "model/core/parser/ParserValue.h"

namespace Varnocrest::Parser {

class Parser {
public:
    // Longer texts give no result, as do brackets nested deeper than MergeExpressions::MaxNesting:
    // that bounds the time and memory of any one call. No pass recurses, so the stack is no bound.
    static constexpr size_t MaxFormulaLength = 65536;

    // The value of a formula without names; throws ParserException when it uses one.
    static ParserValue Evaluate(std::string_view expression);
    // The value of a formula whose names `resolve` maps to values.
    static ParserValue Evaluate(std::string_view expression, const VariableResolver& resolve);

    // The folded tree, or null when the formula cannot be read.
    static ComponentPtr GetComponentTree(std::string_view expression);
    // Tokens grouped into brackets and calls: the top-level components in `parts`, or false.
    static bool GetComponents(std::string_view input, std::vector<ComponentPtr>& parts);
    // The tree of top-level components; with `evaluateConstants` a wholly constant tree becomes
    // one block holding its value, any other has its constant parts folded.
    static ComponentPtr GetComponentTree(std::vector<ComponentPtr> components, bool evaluateConstants = true);
    // The tokens alone; nullopt at an unsupported character.
    static std::optional<std::vector<ComponentPtr>> GetRawComponents(std::string_view input);

    // Names are trimmed and upper-cased. The register starts empty; nothing in the game fills it.
    static void SetFunction(std::string_view name, ParserFunction function);
    // The registered function, or null.
    static std::shared_ptr<const ParserFunction> GetFunctions(std::string_view name);
    // Abs, Ceiling, Floor, Log, Truncate, Sin, Cos, Tan, Acos, Asin, Atan2, Pow, Sqrt, Round, If.
    static void RegisterMathFunctions();
};

}  // namespace Varnocrest::Parser
