#pragma once
// A formula's tree as one array in post-order: evaluating it is one sweep with a stack of values,
// with no node allocated per operator.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

enum class NodeKind : uint8_t { Number, Text, Truth, Variable, Held, Unary, BackUnary, Binary, Bracket, Call };

// 24 bytes, like a token.
struct FlatNode {
    FlatNode(NodeKind kind, std::string_view text)
        : kind(kind), size_(static_cast<uint32_t>(text.size())), data_(text.data()) {}
    FlatNode(NodeKind kind, double number) : kind(kind), number_(number) {}

    // An operator, a name, or a call's function name.
    std::string_view text() const { return HasNumber() ? std::string_view() : std::string_view(data_, size_); }
    // A Number; a Truth is 0 or 1.
    double number() const { return HasNumber() ? number_ : 0; }

    NodeKind kind;
    bool constant = false;  // no name below
    uint8_t level = 0;      // Binary: in OrderOfOperation::BinaryOrder
    uint32_t count = 0;     // Call: its arguments, the last `count` subtrees before it
    uint32_t index = 0;     // Text: in texts; Held: in held; Call: in functions

private:
    bool HasNumber() const { return kind == NodeKind::Number || kind == NodeKind::Truth; }

    uint32_t size_ = 0;
    union {
        const char* data_;
        double number_;
    };
};
static_assert(sizeof(FlatNode) <= 24);

struct FlatTree {
    // Every node after its children, the children left to right; the last node is the root.
    std::vector<FlatNode> nodes;
    std::vector<std::string> texts;
    std::vector<ComponentPtr> held;
    std::vector<std::shared_ptr<const ParserFunction>> functions;

    // Empty, keeping the capacity for the next formula.
    void Clear();
    bool Constant() const { return nodes.back().constant; }
    // `resolve` may be empty when the tree is constant.
    ParserValue Evaluate(const VariableResolver& resolve) const;
    // The same tree as nodes (unfolded); takes the texts and held nodes.
    ComponentPtr ToComponent();
};

// The unfolded tree of a formula, or false when it cannot be read; throws as Parser::Evaluate does.
// Operators and names view `expression`, which must outlive the tree.
bool ParseFlatTree(std::string_view expression, FlatTree& tree);

}  // namespace Varnocrest::Parser::Implementation
