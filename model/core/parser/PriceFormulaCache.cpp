#include "model/core/parser/PriceFormulaCache.h"

#include <string>

#include "model/core/parser/ParserValue.h"

namespace Zentro::Glimmark::Model {

using Varnocrest::Parser::Implementation::FlatTree;
using Varnocrest::Parser::Implementation::NodeKind;

struct PriceFormulaCache::Entry {
    explicit Entry(std::string_view formula) : text(formula) {}

    const std::string text;  // never moved: the tree views it
    FlatTree tree;
};

namespace {

// A character that continues a number or a name, so the digits written for an n beside it would
// read as part of that token.
bool Joins(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

bool Readable(char c) {
    static constexpr std::string_view kOthers = " \t\r\n+-/*^%=!<>|&?:$()[],";
    return Joins(c) || kOthers.find(c) != std::string_view::npos;
}

// Numbers, truth values, operators and brackets over the one name n.
bool OnlyTheOrdinal(const FlatTree& tree) {
    for (const auto& node : tree.nodes) {
        switch (node.kind) {
            case NodeKind::Number:
            case NodeKind::Truth:
            case NodeKind::Unary:
            case NodeKind::BackUnary:
            case NodeKind::Binary:
            case NodeKind::Bracket: break;
            case NodeKind::Variable:
                if (node.text() != "n") return false;
                break;
            default: return false;
        }
    }
    return true;
}

}  // namespace

PriceFormulaCache::PriceFormulaCache(size_t capacity) : capacity_(capacity) {}

PriceFormulaCache& PriceFormulaCache::Shared() {
    static PriceFormulaCache instance;
    return instance;
}

bool PriceFormulaCache::Reusable(std::string_view formula) {
    if (formula.size() > MaxTextLength) return false;
    for (size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (!Readable(c)) return false;
        if (c == 'n' && ((i > 0 && Joins(formula[i - 1])) || (i + 1 < formula.size() && Joins(formula[i + 1]))))
            return false;
    }
    return true;
}

PriceFormulaCache::Tree PriceFormulaCache::TreeOf(const std::shared_ptr<const Entry>& entry) {
    return Tree(entry, &entry->tree);
}

PriceFormulaCache::Tree PriceFormulaCache::Find(std::string_view formula) {
    if (!Reusable(formula)) return nullptr;
    {
        std::lock_guard lock(mutex_);
        if (auto it = index_.find(formula); it != index_.end()) {
            order_.splice(order_.begin(), order_, it->second);
            return TreeOf(*it->second);
        }
    }
    // Parsed outside the lock: other threads price meanwhile.
    auto entry = std::make_shared<Entry>(formula);
    bool parsed = false;
    try {
        parsed = Varnocrest::Parser::Implementation::ParseFlatTree(entry->text, entry->tree);
    } catch (const Varnocrest::Parser::ParserException&) {
        // The text path fails the same way and reports it.
    }
    if (!parsed || !OnlyTheOrdinal(entry->tree)) return nullptr;

    std::lock_guard lock(mutex_);
    if (auto it = index_.find(formula); it != index_.end()) {  // another thread parsed it first
        order_.splice(order_.begin(), order_, it->second);
        return TreeOf(*it->second);
    }
    order_.push_front(entry);
    index_.emplace(entry->text, order_.begin());
    while (order_.size() > capacity_) {
        index_.erase(order_.back()->text);
        order_.pop_back();
    }
    return TreeOf(entry);
}

size_t PriceFormulaCache::size() const {
    std::lock_guard lock(mutex_);
    return order_.size();
}

}  // namespace Zentro::Glimmark::Model
