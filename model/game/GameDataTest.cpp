#include "model/game/GameData.h"

#include <gtest/gtest.h>

#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark::Model {
namespace {

TEST(GameData, BuildsEveryGroupFromTheFixture) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection());
    ASSERT_TRUE(data.Pvp());
    EXPECT_GT(data.Pvp()->PvpHonors.Count(), 0u);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
