/*
 * Turns formula text into tokens, groups them into brackets and calls, builds a flat tree and
 * evaluates it or converts it to components. Evaluate and ParseFlatTree borrow their buffers
 * through a WorkspaceLease, which keeps one set per thread, while the component functions use
 * local ones. A fault in any stage ends the chain with an empty value, null, false or nullopt,
 * apart from the cases that throw. Functions called by name live in one register shared by all
 * threads and guarded by a lock.
 */
#include "model/core/parser/Parser.h"

#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "model/core/parser/ComponentTree.h"
#include "model/core/parser/Components.h"
#include "model/core/parser/FlatTree.h"
#include "model/core/parser/MathFunctions.h"
#include "model/core/parser/MergeConstantsWithOperators.h"
#include "model/core/parser/MergeExpressions.h"
#include "model/core/parser/RawParser.h"
#include "model/core/parser/Validator.h"

namespace Varnocrest::Parser {

using Implementation::ComponentTree;
using Implementation::FlatTree;
using Implementation::MergeConstantsWithOperators;
using Implementation::MergeExpressions;
using Implementation::RawParser;
using Implementation::Tokens;
using Implementation::Validator;

namespace {

// Process-wide; the lock lets formulas be evaluated on any thread while it is filled.
struct FunctionRegister {
    std::shared_mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const ParserFunction>> functions;
};

// The static is built on first use, and the language makes that initialization safe when several
// threads arrive together.
FunctionRegister& functionRegister() {
    static FunctionRegister instance;
    return instance;
}

// Storing and looking up both use this key, so "  twice " and "TWICE" meet at "TWICE". Only ASCII
// letters change, whatever the locale.
std::string RegisterKey(std::string_view name) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// A wrong number of arguments gives no result. The converted arguments are not checked: a NaN goes
// into the function and its answer comes back as a number.
ParserFunction OfNumbers(double (*function)(double)) {
    return [function](const std::vector<ParserValue>& args) -> ParserValue {
        if (args.size() != 1) return {};
        return function(ToNumber(args[0]));
    };
}

// The parameter count of the lambda passed in decides which of the two overloads is taken.
ParserFunction OfNumbers(double (*function)(double, double)) {
    return [function](const std::vector<ParserValue>& args) -> ParserValue {
        if (args.size() != 2) return {};
        return function(ToNumber(args[0]), ToNumber(args[1]));
    };
}

// The tokens grouped into brackets and calls; false when the formula cannot be read.
bool GroupedTokens(std::string_view input, Tokens& tokens, std::vector<ComponentType>& types) {
    if (input.size() > Parser::MaxFormulaLength) return false;
    if (!RawParser::Parse(input, tokens) || !MergeConstantsWithOperators::MergeConstants(tokens)) return false;
    // The list is reused from the last formula, so old types must go first. The types are copied
    // after constants are merged and before brackets are grouped, so the validator sees the flat
    // sequence.
    types.clear();
    for (const Implementation::Token& token : tokens.list) types.push_back(token.type);
    if (!Validator::CheckOperators(types)) return false;
    // The order matters: MergeFunctions looks for a name followed by a group, and MergeBrackets is
    // what forms the groups.
    return MergeExpressions::MergeBrackets(tokens) && MergeExpressions::MergeFunctions(tokens);
}

// The buffers of one formula, kept by each thread for its next: a long formula then costs no fresh
// memory per call. A formula evaluated from inside a resolver or a function gets buffers of its own.
struct Workspace {
    Tokens tokens;
    FlatTree tree;
    std::vector<ComponentType> types;
    // True while a lease holds this workspace; it sends a nested evaluation on the same thread to
    // buffers of its own.
    bool busy = false;
};

// Holds a workspace for the length of one scope. Everything read from the tree must be read or
// moved out before the lease ends.
class WorkspaceLease {
public:
    WorkspaceLease() {
        thread_local Workspace shared;
        if (shared.busy) {
            // Reached when a resolver or function evaluates a formula midway: taking the shared
            // buffers would overwrite the tree the outer call is still walking.
            own_ = std::make_unique<Workspace>();
            workspace_ = own_.get();
        } else {
            workspace_ = &shared;
        }
        workspace_->busy = true;
    }
    ~WorkspaceLease() {
        // Only the capacity stays: texts, a caller's nodes and function handles go with the call.
        workspace_->tokens.Clear();
        // The busy mark falls last, so anything that runs while contents are released still finds
        // the workspace taken. The types need no clearing here, as GroupedTokens empties them
        // before use.
        workspace_->tree.Clear();
        workspace_->busy = false;
    }
    // A copy would clear and release the same workspace a second time.
    WorkspaceLease(const WorkspaceLease&) = delete;
    WorkspaceLease& operator=(const WorkspaceLease&) = delete;

    // The formula's tree, unfolded (evaluating it gives what folding it first would), or null.
    FlatTree* TreeOf(std::string_view expression) {
        // The pointer returned leads into this workspace and is valid only as long as the lease.
        Workspace& w = *workspace_;
        if (!GroupedTokens(expression, w.tokens, w.types)) return nullptr;
        return ComponentTree::MakeComponentTree(w.tokens, w.tree) ? &w.tree : nullptr;
    }

private:
    // Empty when the thread's shared workspace was free; otherwise it owns what workspace_ points
    // to.
    std::unique_ptr<Workspace> own_;
    Workspace* workspace_;
};

// A wholly constant tree becomes one block holding its value; any other has its constant parts folded.
ComponentPtr Folded(ComponentPtr tree) {
    // A constant tree asks for no names, so an empty resolver is enough: (1 + 2) * 3 becomes one
    // block holding 9.
    if (tree->Constant()) return std::make_unique<Components::EvaluatedBlock>(tree->Evaluate({}));
    tree->EvaluateConstants();
    return tree;
}

}  // namespace

// On failure the caller's tree stays as it was. The moves have to come before the lease ends,
// since its destructor clears what is left.
bool Implementation::ParseFlatTree(std::string_view expression, FlatTree& tree) {
    WorkspaceLease workspace;
    FlatTree* built = workspace.TreeOf(expression);
    if (!built) return false;
    // Copied at its size: the workspace keeps its capacity for the next formula.
    tree.nodes = built->nodes;
    tree.texts = std::move(built->texts);
    tree.held = std::move(built->held);
    tree.functions = std::move(built->functions);
    return true;
}

ParserValue Parser::Evaluate(std::string_view expression) {
    WorkspaceLease workspace;
    const FlatTree* tree = workspace.TreeOf(expression);
    if (!tree) return {};
    // Checked after the null test, so an unreadable formula gives no result even when it contains
    // names.
    if (!tree->Constant()) throw ParserException("Expression Contains Variables");
    return tree->Evaluate({});
}

ParserValue Parser::Evaluate(std::string_view expression, const VariableResolver& resolve) {
    WorkspaceLease workspace;
    const FlatTree* tree = workspace.TreeOf(expression);
    if (!tree) return {};
    return tree->Evaluate(resolve);
}

ComponentPtr Parser::GetComponentTree(std::string_view expression) {
    Tokens tokens;
    std::vector<ComponentType> types;
    FlatTree tree;
    if (!GroupedTokens(expression, tokens, types) || !ComponentTree::MakeComponentTree(tokens, tree)) return nullptr;
    return Folded(tree.ToComponent());
}

bool Parser::GetComponents(std::string_view input, std::vector<ComponentPtr>& parts) {
    // Emptied first, so a caller that gets false finds no parts of an earlier formula.
    parts.clear();
    Tokens tokens;
    std::vector<ComponentType> types;
    if (!GroupedTokens(input, tokens, types)) return false;
    parts = tokens.ToGroupedComponents();
    return true;
}

ComponentPtr Parser::GetComponentTree(std::vector<ComponentPtr> components, bool evaluateConstants) {
    std::optional<Tokens> tokens = Tokens::FromComponents(components);
    FlatTree tree;
    if (!tokens || !ComponentTree::MakeComponentTree(*tokens, tree)) return nullptr;
    ComponentPtr root = tree.ToComponent();
    return evaluateConstants ? Folded(std::move(root)) : std::move(root);
}

std::optional<std::vector<ComponentPtr>> Parser::GetRawComponents(std::string_view input) {
    Tokens tokens;
    if (!RawParser::Parse(input, tokens)) return std::nullopt;
    return tokens.ToComponents();
}

void Parser::SetFunction(std::string_view name, ParserFunction function) {
    auto shared = std::make_shared<const ParserFunction>(std::move(function));
    FunctionRegister& reg = functionRegister();
    std::unique_lock lock(reg.mutex);
    // Registering a name again replaces its function; anyone still holding the earlier shared
    // pointer keeps that one alive.
    reg.functions[RegisterKey(name)] = std::move(shared);
}

std::shared_ptr<const ParserFunction> Parser::GetFunctions(std::string_view name) {
    std::string key = RegisterKey(name);
    FunctionRegister& reg = functionRegister();
    std::shared_lock lock(reg.mutex);
    auto it = reg.functions.find(key);
    // The shared pointer is copied while the lock is still held, so the function outlives a
    // replacement made right afterwards.
    return it == reg.functions.end() ? nullptr : it->second;
}

void Parser::RegisterMathFunctions() {
    // The lambdas select the double version of each overloaded library function and convert to the
    // plain pointers OfNumbers takes.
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
    // The arguments come in the order y, x, as in the standard library.
    SetFunction("Atan2", OfNumbers([](double y, double x) { return std::atan2(y, x); }));
    SetFunction("Pow", OfNumbers([](double x, double y) { return std::pow(x, y); }));
    SetFunction("Sqrt", OfNumbers([](double x) { return std::sqrt(x); }));
    SetFunction("Round", Implementation::FuncRound);
    SetFunction("If", Implementation::FuncIf);
}

}  // namespace Varnocrest::Parser
