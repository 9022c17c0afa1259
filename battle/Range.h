#pragma once
#include <cstdint>

namespace Zentro::Glimmark {

// A pair of whole numbers that one battle constant returns.
class Range {
public:
    Range(int32_t min, int32_t max) : min_(min), max_(max) {}

    int32_t Min() const { return min_; }
    void Min(int32_t v) { min_ = v; }
    int32_t Max() const { return max_; }
    void Max(int32_t v) { max_ = v; }

private:
    int32_t min_;
    int32_t max_;
};

}  // namespace Zentro::Glimmark
