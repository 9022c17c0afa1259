#pragma once
// The newbie guide's colour source for the PVE director: during guide steps 2 and 3 new gems lean
// towards the colours that make the scripted first battles easy; at any other step the board's
// equal shares. The step is read at every draw, so a step change holds from the next gem on.
#include <cstdint>

#include "battle/PuzzleConfig.h"

class GuidePuzzleConfig : public Zentro::Glimmark::PuzzleConfig {
public:
    // randomNum 0..99 to a colour 1..5.
    int32_t GetColor(int32_t randomNum) const override;
};
