#pragma once
#include <cstdint>

namespace Zentro::Glimmark {

// A gem's burning progress: milliseconds left (the last notice may be 0 or less) of the total.
class BurningEventArgs {
public:
    BurningEventArgs(int32_t left, int32_t total) : left_(left), total_(total) {}
    int32_t Left() const { return left_; }
    int32_t Total() const { return total_; }

private:
    int32_t left_;
    int32_t total_;
};

}  // namespace Zentro::Glimmark
