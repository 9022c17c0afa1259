/*
 * Evaluates a post-order formula array directly, or turns it into owned component nodes. Both ways
 * sweep the nodes once from the left with a stack: a leaf pushes one entry, an operator or call
 * replaces its operands on top by one result, and the root's entry is left at the end. They rely
 * on a non-empty array in which each node follows its children. Evaluate leaves the tree as it
 * was, whereas ToComponent empties it of texts and held nodes.
 */
#include "model/core/parser/FlatTree.h"

#include <span>
#include <utility>

#include "model/core/parser/Components.h"
#include "model/core/parser/Operators.h"

namespace Varnocrest::Parser::Implementation {

void FlatTree::Clear() {
    nodes.clear();
    texts.clear();
    // Frees any component trees still owned here; those taken by ToComponent have left null
    // pointers behind.
    held.clear();
    functions.clear();
}

ParserValue FlatTree::Evaluate(const VariableResolver& resolve) const {
    std::vector<ParserValue> values;
    values.reserve(16);
    for (const FlatNode& node : nodes) {
        switch (node.kind) {
            case NodeKind::Number: values.emplace_back(node.number()); break;
            case NodeKind::Text: values.emplace_back(texts[node.index]); break;
            case NodeKind::Truth: values.emplace_back(node.number() != 0); break;
            // An empty resolver is not called; the name then gets a default ParserValue.
            case NodeKind::Variable: values.push_back(resolve ? resolve(node.text()) : ParserValue()); break;
            // A held node is a component tree of its own and walks itself with the same resolver.
            case NodeKind::Held: values.push_back(held[node.index]->Evaluate(resolve)); break;
            case NodeKind::Unary:
            case NodeKind::BackUnary: values.back() = ApplyUnary(node.text(), values.back()); break;
            case NodeKind::Binary: {
                // The right operand is on top, the left just below. For the nodes 2 3 - the stack
                // goes from [2, 3] to [-1]. The result is computed before the pop, while both
                // operands still exist.
                ParserValue value = ApplyBinary(node.level, node.text(), values[values.size() - 2], values.back());
                values.pop_back();
                values.back() = std::move(value);
                break;
            }
            case NodeKind::Bracket: break;  // stands for its one child
            case NodeKind::Call: {
                // The arguments are the topmost count values: with 5 values and a count of 2, base
                // is 3 and the span covers entries 3 and 4. With a count of 0 the span is empty
                // and the result is simply pushed.
                const size_t base = values.size() - node.count;
                ParserValue value =
                    CallFunction(functions[node.index].get(), std::span<const ParserValue>(values).subspan(base));
                values.resize(base);
                values.push_back(std::move(value));
                break;
            }
        }
    }
    return std::move(values.back());
}

// Can be used once per filled tree, because texts and held nodes are moved out. Names and
// operators are copied into strings, so the components do not depend on the expression text.
ComponentPtr FlatTree::ToComponent() {
    std::vector<ComponentPtr> stack;
    for (const FlatNode& node : nodes) {
        ComponentPtr made;
        switch (node.kind) {
            case NodeKind::Number: made = std::make_unique<Components::NumericalValue>(node.number()); break;
            case NodeKind::Text: made = std::make_unique<Components::TextValue>(std::move(texts[node.index])); break;
            case NodeKind::Truth: made = std::make_unique<Components::EvaluatedBlock>(node.number() != 0); break;
            case NodeKind::Variable: made = std::make_unique<Components::Variable>(std::string(node.text())); break;
            case NodeKind::Held: made = std::move(held[node.index]); break;
            case NodeKind::Unary:
            case NodeKind::BackUnary:
                made = std::make_unique<Components::OperatorUnary>(std::string(node.text()), std::move(stack.back()),
                                                                   node.kind == NodeKind::BackUnary);
                stack.pop_back();
                break;
            case NodeKind::Binary: {
                // Taken off first, since the right side was pushed last; what is then on top is
                // the left side.
                ComponentPtr right = std::move(stack.back());
                stack.pop_back();
                made = std::make_unique<Components::OperatorBinary>(std::move(stack.back()), std::string(node.text()),
                                                                    std::move(right));
                stack.pop_back();
                break;
            }
            case NodeKind::Bracket: {
                std::vector<ComponentPtr> one;
                one.push_back(std::move(stack.back()));
                stack.pop_back();
                // The name "(" marks a bracket for Function, which then passes on its one value
                // and needs no method.
                made = std::make_unique<Components::Function>("(", nullptr, std::move(one));
                break;
            }
            case NodeKind::Call: {
                const auto base = static_cast<std::ptrdiff_t>(stack.size() - node.count);
                std::vector<ComponentPtr> params(std::make_move_iterator(stack.begin() + base),
                                                 std::make_move_iterator(stack.end()));
                // Drops the slots emptied by the moves above, so the call takes the place of its
                // arguments.
                stack.resize(static_cast<size_t>(base));
                made = std::make_unique<Components::Function>(std::string(node.text()), functions[node.index],
                                                              std::move(params));
                break;
            }
        }
        stack.push_back(std::move(made));
    }
    return std::move(stack.back());
}

}  // namespace Varnocrest::Parser::Implementation
