#pragma once
// One kept swap: the board clock and the new places of the two gems.
#include <cstdint>

#include "battle/Position.h"

namespace Zentro::Glimmark {

class PlayRecordItem {
public:
    PlayRecordItem(int32_t stamp, Position position1, Position position2)
        : stamp_(stamp), position1_(position1), position2_(position2) {}

    int32_t Stamp() const { return stamp_; }
    void Stamp(int32_t v) { stamp_ = v; }
    const Position& Position1() const { return position1_; }
    void Position1(Position v) { position1_ = v; }
    const Position& Position2() const { return position2_; }
    void Position2(Position v) { position2_ = v; }

private:
    int32_t stamp_;
    Position position1_;
    Position position2_;
};

}  // namespace Zentro::Glimmark
