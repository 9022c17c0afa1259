#pragma once
// Skill labels to their codes, and the stat texts of the design spreadsheets ("物理攻击+100,暴击5%")
// to stat bonus records. Labels are compared whole and case-sensitively; one that matches nothing
// gives 0.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/game/proValue.h"

namespace Zentro::Glimmark::Model {

class SkillUtils {
public:
    static int32_t GetSkillType(std::string_view label);
    static int32_t GetAttackRange(std::string_view label);
    static int32_t GetDamageType(std::string_view label);
    static int32_t GetSideType(std::string_view label);
    static int32_t GetSpellType(std::string_view label);

    // The bonuses of a stat text in text order. Commas and line breaks separate bonuses; spaces,
    // carriage returns and '+' are dropped; a piece without a stat label is left out.
    static std::vector<proValue> getValueList(std::string_view text);
    // One piece: the first stat label it contains names the stat and the rest is the amount (a
    // trailing '%' makes it a percentage). Nothing when it names no stat; an amount that is no
    // number reads 0.
    static std::optional<proValue> checkValueType(std::string_view piece);
};

}  // namespace Zentro::Glimmark::Model
