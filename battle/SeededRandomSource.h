#pragma once
// A reproducible source: a fixed engine and our own bounded draw, so a seed gives the same draws
// with every standard library.
#include <cstdint>
#include <random>

#include "battle/IRandomSource.h"

namespace Zentro::Glimmark {

class SeededRandomSource : public IRandomSource {
public:
    explicit SeededRandomSource(uint64_t seed) : engine_(seed) {}
    // Seeded from the clock, for the process-wide fallback and the views.
    static uint64_t ClockSeed();

    int32_t Random(int32_t max) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace Zentro::Glimmark
