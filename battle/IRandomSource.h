#pragma once
#include <cstdint>

namespace Zentro::Glimmark {

// Where the battle's draws come from. Each draw answers one call of the one-argument
// RandomHelper::Random, in call order; RandomHelper never asks for a bound below 1.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in 0 .. max - 1, for max >= 1.
    virtual int32_t Random(int32_t max) = 0;
};

}  // namespace Zentro::Glimmark
