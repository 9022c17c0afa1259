#pragma once
// A source that answers a given sequence of draws, for tests that need the Parts' outcomes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/IRandomSource.h"

namespace Zentro::Glimmark {

class FixedRandomSource : public IRandomSource {
public:
    explicit FixedRandomSource(std::vector<int32_t> draws) : draws_(std::move(draws)) {}

    // The next value of the sequence, brought into 0 .. max - 1 (modulo max) should it lie outside;
    // after the last value the sequence starts over; an empty sequence answers 0.
    int32_t Random(int32_t max) override;

    // How many draws were taken so far.
    size_t Drawn() const { return drawn_; }

private:
    std::vector<int32_t> draws_;
    size_t drawn_ = 0;
};

}  // namespace Zentro::Glimmark
