// A level battle begun from the map while the newbie guide runs draws its gems from the guide's
// colour source; begun again once the guide is done, it draws the board's equal shares.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "battle/Puzzle.h"
#include "battle/director/Director.h"
#include "client/battle/standins/StandInBattleTest.h"
#include "client/battle/tutorial/GuidePuzzleConfig.h"

namespace {

using namespace BattleTesting;
namespace G = Zentro::Glimmark;
using GuidedBattleTest = StandInBattleTest;

// Gems of each colour on the board, by colour 1..5.
std::array<int, 6> Colours(const G::Puzzle& puzzle) {
    std::array<int, 6> count{};
    for (int32_t c = 0; c < puzzle.Columns(); ++c)
        for (int32_t r = 0; r < puzzle.Rows(); ++r)
            if (const auto cell = puzzle.GetCell(c, r); cell && cell->Color() >= 1 && cell->Color() <= 5)
                ++count[static_cast<size_t>(cell->Color())];
    return count;
}

TEST_F(GuidedBattleTest, TheGuidesSecondStepBattleDrawsMostlyWaterAndARestartAfterTheGuideDrawsEqualShares) {
    StartInTown();
    constexpr int Water = 4;
    GuideManager::Guide().CurrentStep(2);
    // One board for the seed, the same on every run.
    Battle::NextSeed(20261230);
    Battle* guided = BeginFirstLevel();
    ASSERT_NE(guided, nullptr);
    const auto director = guided->GetDirector();
    ASSERT_NE(director->Puzzle(), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<GuidePuzzleConfig>(director->Puzzle()->Config()), nullptr);
    const std::array<int, 6> guidedColours = Colours(*director->Puzzle());
    // Half the draws are water (the board's rule against lines of three turns some away); equal
    // shares would give about 7 of the 35.
    EXPECT_GE(guidedColours[Water], 11);
    for (int colour = 1; colour <= 5; ++colour)
        EXPECT_TRUE(colour == Water || guidedColours[static_cast<size_t>(colour)] < guidedColours[Water]) << colour;

    // Begun again with the guide done: the next battle has no guide colours.
    GuideManager::Guide().CurrentStep(-1);
    Battle::NextSeed(20261230);
    guided->Restart();
    ASSERT_TRUE(PumpUntil([&] {
        Battle* next = Scene<Battle>();
        return next && next->GetDirector() && next->GetDirector() != director;
    }));
    Battle* plain = Playing();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain->GetDirector()->Puzzle(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<GuidePuzzleConfig>(plain->GetDirector()->Puzzle()->Config()), nullptr);
    EXPECT_LT(Colours(*plain->GetDirector()->Puzzle())[Water], guidedColours[Water]);
    Battle::NextSeed(std::nullopt);
}

}  // namespace
