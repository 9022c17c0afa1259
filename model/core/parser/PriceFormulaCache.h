#pragma once
// Parsed price formulas kept per text, so pricing many purchases reads each formula once.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "model/core/parser/FlatTree.h"

namespace Zentro::Glimmark::Model {

// Holds parsed forms only, never values; the least recently used text leaves first. Safe from any thread.
class PriceFormulaCache {
public:
    using Tree = std::shared_ptr<const Varnocrest::Parser::Implementation::FlatTree>;

    static constexpr size_t DefaultCapacity = 256;
    // Longer texts are parsed per call, so the bound on texts also bounds the memory.
    static constexpr size_t MaxTextLength = 256;

    explicit PriceFormulaCache(size_t capacity = DefaultCapacity);
    PriceFormulaCache(const PriceFormulaCache&) = delete;
    PriceFormulaCache& operator=(const PriceFormulaCache&) = delete;

    // The one the price function uses.
    static PriceFormulaCache& Shared();

    // True when reading each letter n as a name gives the tokens that writing a number of digits in
    // its place gives: every n stands alone between operators, brackets, commas and blanks, and the
    // text holds no text constant and nothing the parser does not read.
    static bool Reusable(std::string_view formula);

    // The tree of a reusable formula whose one name is n and that calls no function (a call would
    // keep what the function register held when it was parsed); null for any other text, which is
    // to be written out and parsed per call. The tree's name n is the ordinal.
    Tree Find(std::string_view formula);

    size_t size() const;

private:
    struct Entry;
    using Order = std::list<std::shared_ptr<const Entry>>;

    static Tree TreeOf(const std::shared_ptr<const Entry>& entry);

    const size_t capacity_;
    mutable std::mutex mutex_;
    Order order_;  // most recently used first
    // Keys view the texts the entries hold.
    std::unordered_map<std::string_view, Order::iterator> index_;
};

}  // namespace Zentro::Glimmark::Model
