#pragma once
// The key comparer of position-keyed maps: usable as both the hasher and the key equality.
#include <cstddef>

#include "battle/Position.h"

namespace Zentro::Glimmark {

struct PositionComparer {
    static bool Equals(const Position& x, const Position& y) { return x == y; }
    static int32_t GetHashCode(const Position& p) { return p.GetHashCode(); }

    size_t operator()(const Position& p) const { return static_cast<size_t>(static_cast<uint32_t>(p.GetHashCode())); }
    bool operator()(const Position& x, const Position& y) const { return x == y; }
};

}  // namespace Zentro::Glimmark
