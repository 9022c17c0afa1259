#pragma once
// The board's colour source: a draw of 0..99 becomes a colour. The base gives colours 1 to 5 with
// equal chance; a subclass (the tutorial's) may give other shares.
#include <cstdint>

namespace Zentro::Glimmark {

class PuzzleConfig {
public:
    virtual ~PuzzleConfig() = default;
    virtual int32_t GetColor(int32_t randomNum) const { return randomNum / 20 + 1; }
};

}  // namespace Zentro::Glimmark
