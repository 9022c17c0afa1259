/*
 * Pins down the enumerations' size, underlying type and selected codes. The static_asserts stop
 * the build when a checked number changes, while the single runtime test covers a code that has no
 * name.
 */
#include "model/data/Enumerations.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "model/data/SkillEnumerations.h"

namespace Zentro::Glimmark::Model {
namespace {

// Wire codes are int32, and the names that repeat across enumerations keep their own values.
static_assert(std::is_same_v<std::underlying_type_t<ActionType>, int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<Skill::AttackRange>, int32_t>);
static_assert(sizeof(ErrorPathType) == 4);
// otNone belongs to two enumerations, and the two task enumerations spell their zero differently,
// tttNon and tttNone; both spellings must keep compiling.
static_assert(static_cast<int32_t>(MailReadType::otNone) == 0 && static_cast<int32_t>(ObjectType::otNone) == 0);
static_assert(static_cast<int32_t>(TaskTriggerType::tttNon) == 0 && static_cast<int32_t>(TownTaskType::tttNone) == 0);
static_assert(static_cast<int32_t>(ResetTimeType::rttBread) == 4);
// Guards the number after the gap at 1008: dropping the explicit value would make it 1008.
static_assert(static_cast<int32_t>(ActionType::atOpenVacantShop) == 1009);
static_assert(static_cast<int32_t>(ActionType::atBuyCrystalTreasure10) == 30004);
static_assert(static_cast<int32_t>(ErrorPathType::eptNone) == 1);
static_assert(static_cast<int32_t>(ErrorPathType::eptShortVacant) == 412);
static_assert(static_cast<int32_t>(GameItemType::gitItemGift) == 29);
static_assert(static_cast<int32_t>(Skill::AttackRange::Custom) == 7);

// The cast is well defined because the enumeration has a fixed underlying type, so any int32 value
// survives the round trip.
TEST(EnumerationsTest, UnnamedWireCodeStaysItsNumber) {
    int32_t wire = 1008;  // between atOpenGnomeShop and atOpenVacantShop, no name
    auto action = static_cast<ActionType>(wire);
    EXPECT_EQ(static_cast<int32_t>(action), 1008);
    EXPECT_NE(action, ActionType::atOpenGnomeShop);
    EXPECT_NE(action, ActionType::atOpenVacantShop);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
