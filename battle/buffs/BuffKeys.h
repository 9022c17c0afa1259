#pragma once
// The record keys the buff classes read beside "Buff_Value".
namespace Zentro::Glimmark::Buffs {

inline constexpr const char* BUFF_VALUE1 = "Buff_Value1";
inline constexpr const char* DMG_HP_SCALE = "DMG_HP_Scale";
inline constexpr const char* ATK_PHYSICAL_SCALE = "ATK_Physical_Scale";
inline constexpr const char* HL_HP_PERCENT = "HL_HP_Percent";

}  // namespace Zentro::Glimmark::Buffs
