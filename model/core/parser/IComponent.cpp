/*
 * Walks component trees for evaluation, folding, text, names and freeing, each with a
 * heap-allocated stack in place of recursion. The walks use only the virtual hooks of a node, so a
 * new node kind works with them once Children, Combine and AppendPiece agree on the number and
 * order of children. Folding and freeing change the tree through the owning slots; the others only
 * read it.
 */
#include "model/core/parser/IComponent.h"

#include <algorithm>

#include "model/core/parser/Components.h"

namespace Varnocrest::Parser {

// Post-order: each node combines the values of its children, which lie on top of `values`.
ParserValue IComponent::Evaluate(const VariableResolver& resolve) const {
    // A leaf needs no stacks, so they are not allocated for it.
    if (Children().empty()) return Combine({}, resolve);
    struct Frame {
        const IComponent* node;
        size_t next;  // the child to evaluate next
        size_t base;  // where the node's child values begin
    };
    std::vector<Frame> stack{{this, 0, 0}};
    stack.reserve(64);
    std::vector<ParserValue> values;
    values.reserve(64);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const std::span<const ComponentPtr> children = frame.node->Children();
        if (frame.next < children.size()) {
            // The child is reached through its own pointer, so it stays valid when the push below
            // moves the frames. The frame reference does not, which is why the loop continues at
            // once.
            const IComponent& child = *children[frame.next++];
            if (child.Children().empty()) {
                values.push_back(child.Combine({}, resolve));
            } else {
                stack.push_back({&child, 0, values.size()});
            }
            continue;
        }
        // Copied out because the pop below ends the frame. The value is also computed before the
        // resize, as Combine reads the child values in place.
        const size_t base = frame.base;
        ParserValue value = frame.node->Combine(std::span<const ParserValue>(values).subspan(base), resolve);
        stack.pop_back();
        values.resize(base);
        values.push_back(std::move(value));
    }
    return std::move(values.back());
}

// Works from the top down and evaluates the largest constant subtrees whole, without entering
// them. In x+(2*3) the bracket becomes one block holding 6, while x stays. The node it is called
// on is never replaced itself, even when constant; only the slots below it are.
void IComponent::EvaluateConstants() {
    std::vector<IComponent*> pending{this};
    while (!pending.empty()) {
        IComponent* node = pending.back();
        pending.pop_back();
        for (ComponentPtr& child : node->Children()) {
            if (!child->Constant()) {
                pending.push_back(child.get());
                continue;
            }
            // A number or a folded value is its own value already: a block would only copy it.
            // (A text is not: its text form differs from a block's.)
            const bool value = child->Type() == ComponentType::Value && child->Children().empty();
            if (value && !dynamic_cast<const Components::TextValue*>(child.get())) continue;
            // The old child is evaluated before the assignment frees it. No resolver is needed,
            // since a constant subtree holds no names.
            child = std::make_unique<Components::EvaluatedBlock>(child->Evaluate({}));
        }
    }
}

std::string IComponent::Text() const {
    std::string out;
    AppendText(out);
    return out;
}

void IComponent::AppendText(std::string& out) const {
    struct Frame {
        const IComponent* node;
        size_t piece;
    };
    std::vector<Frame> stack{{this, 0}};
    while (!stack.empty()) {
        // A copy, because pushing the child may move the stack's storage. A node with n children
        // comes up n + 1 times, writing one piece each time, and is popped after the last.
        const Frame frame = stack.back();
        const std::span<const ComponentPtr> children = frame.node->Children();
        frame.node->AppendPiece(out, frame.piece);
        if (frame.piece < children.size()) {
            ++stack.back().piece;
            stack.push_back({children[frame.piece].get(), 0});
        } else {
            stack.pop_back();
        }
    }
}

std::vector<std::string> IComponent::Variables() const {
    std::vector<std::string> out;
    std::vector<const IComponent*> pending{this};
    while (!pending.empty()) {
        const IComponent* node = pending.back();
        pending.pop_back();
        node->AppendOwnVariables(out);
        const std::span<const ComponentPtr> children = node->Children();
        // Pushed in reverse so that the leftmost child is popped first, which gives the names in
        // reading order.
        for (size_t i = children.size(); i-- > 0;) pending.push_back(children[i].get());
    }
    return out;
}

// Moves each child that has children of its own into one list, leaving null in its parent. When
// such a node is destroyed, its destructor calls this again but finds only leaves and nulls, so
// the nesting of calls stays the same at any depth.
void IComponent::ReleaseTree(std::span<ComponentPtr> children) noexcept {
    std::vector<ComponentPtr> pending;
    for (ComponentPtr& child : children)
        if (child && !child->Children().empty()) pending.push_back(std::move(child));
    while (!pending.empty()) {
        ComponentPtr node = std::move(pending.back());
        pending.pop_back();
        for (ComponentPtr& child : node->Children())
            if (child && !child->Children().empty()) pending.push_back(std::move(child));
        // `node` is freed here with no deep children left.
    }
}

}  // namespace Varnocrest::Parser
