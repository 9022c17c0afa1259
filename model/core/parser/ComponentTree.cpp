#include "model/core/parser/ComponentTree.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/parser/OrderOfOperation.h"
#include "model/core/parser/Parser.h"

namespace Varnocrest::Parser::Implementation {

namespace {

bool IsOperator(const Token& token, ComponentType type) {
    return token.type == type && token.value == TokenValue::None;
}

// A range still being read: the top level, a "(" group, or the arguments of a call.
struct Frame {
    enum class Kind : uint8_t { Top, Bracket, Call };
    explicit Frame(Kind kind) : kind(kind) {}

    Kind kind;
    bool index = false;   // a call of "$INDEX", whose first argument is the name before the "["
    uint32_t end = 0;     // the closer, or the token count for the top level
    size_t opBase = 0;    // the pending operators below this range's
    uint32_t name = 0;    // Call: the name token
    uint32_t part = 0;    // Call: the first token of the argument being read
    uint32_t params = 0;  // Call: the arguments built
    // The operand being read when a group inside it opened: its prefix operators and its primary.
    uint32_t prefix = 0;
    uint32_t primary = 0;
};

struct PendingOperator {
    uint8_t level;
    std::string_view text;
};

// One item (a token, a group, or a name with its group) from `begin` up to `end`.
bool SingleItem(const std::vector<Token>& list, uint32_t begin, uint32_t end) {
    if (end - begin == 1) return true;
    const Token& first = list[begin];
    if (first.value != TokenValue::None) return false;
    if (first.type == ComponentType::BracketOpen || first.type == ComponentType::IndexerOpen)
        return first.index + 1 == end;
    return first.call && list[begin + 1].index + 1 == end;
}

class Builder {
public:
    Builder(Tokens& tokens, FlatTree& tree) : tokens_(tokens), list_(tokens.list), tree_(tree) { tree_.Clear(); }

    bool Build();

private:
    // Built in place: the nodes are the bulk of the memory written.
    FlatNode& Leaf(NodeKind kind, std::string_view text, bool constant) {
        constants_.push_back(constant);
        FlatNode& node = tree_.nodes.emplace_back(kind, text);
        node.constant = constant;
        return node;
    }
    void Leaf(NodeKind kind, double number) {
        constants_.push_back(true);
        tree_.nodes.emplace_back(kind, number).constant = true;
    }
    // A node over the last `children` subtrees; constant when they all are.
    FlatNode& Node(NodeKind kind, std::string_view text, size_t children) {
        bool constant = true;
        for (size_t k = 0; k < children; ++k) {
            constant = constant && constants_.back();
            constants_.pop_back();
        }
        return Leaf(kind, text, constant);
    }
    void Reduce() {
        Node(NodeKind::Binary, operators_.back().text, 2).level = operators_.back().level;
        operators_.pop_back();
    }
    bool Operand(const Token& token);
    void Close(Frame& frame);

    Tokens& tokens_;
    const std::vector<Token>& list_;
    FlatTree& tree_;
    std::vector<char> constants_;  // of the subtrees built, the latest last
    std::vector<PendingOperator> operators_;
};

// A value, a name, or a node of a caller's that is an operand.
bool Builder::Operand(const Token& token) {
    switch (token.value) {
        case TokenValue::Number: Leaf(NodeKind::Number, token.number()); return true;
        case TokenValue::Text: Leaf(NodeKind::Text, {}, true).index = token.index; return true;
        case TokenValue::Truth: Leaf(NodeKind::Truth, token.number()); return true;
        case TokenValue::Held: {
            const IComponent& node = *tokens_.held[token.index];
            const ComponentType type = node.Type();
            if (type != ComponentType::Value && type != ComponentType::Variable && type != ComponentType::Bracket &&
                type != ComponentType::Function)
                return false;
            Leaf(NodeKind::Held, {}, node.Constant()).index = token.index;
            return true;
        }
        case TokenValue::None:
            if (token.type != ComponentType::Variable) return false;
            Leaf(NodeKind::Variable, token.text(), false);
            return true;
    }
    return false;
}

// The node of a finished group or call.
void Builder::Close(Frame& frame) {
    if (frame.kind == Frame::Kind::Bracket) {
        Node(NodeKind::Bracket, "(", 1);
        return;
    }
    const std::string_view name = frame.index ? std::string_view("$INDEX") : list_[frame.name].text();
    const auto function = static_cast<uint32_t>(tree_.functions.size());
    tree_.functions.push_back(Parser::GetFunctions(name));
    FlatNode& call = Node(NodeKind::Call, name, frame.params);
    call.count = frame.params;
    call.index = function;
}

bool Builder::Build() {
    const auto n = static_cast<uint32_t>(list_.size());
    if (n == 0) return false;
    std::vector<Frame> frames;
    frames.emplace_back(Frame::Kind::Top);
    frames.back().end = n;
    enum class Step { Start, Operand, After };
    Step step = Step::Start;
    uint32_t i = 0;
    for (;;) {
        if (step == Step::Start) {
            step = Step::Operand;
            Frame& frame = frames.back();
            if (frame.kind == Frame::Kind::Call) {
                // An empty argument is no argument.
                while (i < frame.end && IsOperator(list_[i], ComponentType::Comma)) ++i;
                if (i == frame.end) {
                    Close(frame);
                    frames.pop_back();
                    ++i;
                    step = Step::After;
                    continue;
                }
                frame.part = i;
            }
        }
        if (step == Step::Operand) {
            Frame& frame = frames.back();
            frame.prefix = i;
            while (i < frame.end && IsOperator(list_[i], ComponentType::Unary)) ++i;
            if (i == frame.end) return false;
            frame.primary = i;
            const Token& token = list_[i];
            if (IsOperator(token, ComponentType::BracketOpen)) {
                Frame group(Frame::Kind::Bracket);
                group.end = token.index;
                group.opBase = operators_.size();
                frames.push_back(group);
                ++i;
                step = Step::Start;
                continue;
            }
            if (IsOperator(token, ComponentType::Variable) && token.call) {
                Frame call(Frame::Kind::Call);
                call.index = list_[i + 1].type == ComponentType::IndexerOpen;
                call.end = list_[i + 1].index;
                call.opBase = operators_.size();
                call.name = i;
                if (call.index) {
                    Leaf(NodeKind::Variable, token.text(), false);
                    call.params = 1;
                }
                frames.push_back(call);
                i += 2;
                step = Step::Start;
                continue;
            }
            // An indexer only follows a name, and a closer or an operator is no operand.
            if (!Operand(token)) return false;
            ++i;
        }
        // The operand's primary is built: its postfix operators, then its prefix ones ("-5%" is -(5%)).
        Frame& frame = frames.back();
        for (; i < frame.end && IsOperator(list_[i], ComponentType::BackUnary); ++i)
            Node(NodeKind::BackUnary, list_[i].text(), 1);
        for (uint32_t k = frame.primary; k-- > frame.prefix;) Node(NodeKind::Unary, list_[k].text(), 1);
        const bool argumentEnds =
            frame.kind == Frame::Kind::Call && i < frame.end && IsOperator(list_[i], ComponentType::Comma);
        if (i < frame.end && !argumentEnds) {
            // Left-associative, one level each: the same tree as splitting at the rightmost
            // operator of the loosest level present.
            const size_t level = IsOperator(list_[i], ComponentType::Binary) ? OrderOfOperation::Level(list_[i].text())
                                                                             : OrderOfOperation::NoLevel;
            if (level == OrderOfOperation::NoLevel) return false;
            while (operators_.size() > frame.opBase && operators_.back().level >= level) Reduce();
            operators_.push_back({static_cast<uint8_t>(level), list_[i].text()});
            ++i;
            step = Step::Operand;
            continue;
        }
        while (operators_.size() > frame.opBase) Reduce();
        if (frame.kind == Frame::Kind::Call) {
            // An argument of two or more items stands in a "(" group of its own.
            if (!SingleItem(list_, frame.part, i)) Node(NodeKind::Bracket, "(", 1);
            ++frame.params;
            if (argumentEnds) {
                ++i;
                step = Step::Start;
                continue;
            }
        }
        if (frame.kind == Frame::Kind::Top) break;
        Close(frame);
        frames.pop_back();
        ++i;
        step = Step::After;
    }
    tree_.texts = std::move(tokens_.texts);
    tree_.held = std::move(tokens_.held);
    return true;
}

}  // namespace

bool ComponentTree::MakeComponentTree(Tokens& tokens, FlatTree& tree) { return Builder(tokens, tree).Build(); }

}  // namespace Varnocrest::Parser::Implementation
