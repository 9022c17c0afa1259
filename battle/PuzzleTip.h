#pragma once
#include "battle/Position.h"

namespace Zentro::Glimmark {

// A swap that makes a line: the gem at Position2 moves into Position1.
class PuzzleTip {
public:
    PuzzleTip(Position position1, Position position2) : position1_(position1), position2_(position2) {}
    const Position& Position1() const { return position1_; }
    const Position& Position2() const { return position2_; }

private:
    Position position1_;
    Position position2_;
};

}  // namespace Zentro::Glimmark
