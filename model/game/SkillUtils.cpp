/*
 * Turns spreadsheet labels into numeric codes and stat texts into bonus records. The label getters
 * each hand a fixed table to CodeOfLabel. getValueList cleans a text and cuts it at commas;
 * checkValueType then looks for a known stat label in each piece and parses what is left as the
 * amount.
 */
#include "model/game/SkillUtils.h"

#include <array>
#include <string>

#include "model/core/NumberText.h"
#include "model/data/Enumerations.h"
#include "model/game/ItemEffect.h"
#include "model/game/LabelCodes.h"

namespace Zentro::Glimmark::Model {

namespace {

// In test order: a label that contains a shorter one comes before it ("物理攻击力" before "物理攻击",
// "最大生命值" before "生命值"), so the longer one wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kStatLabels{{
    {"物理攻击力", ItemEffect::PhysicalAttack},
    {"物理攻击", ItemEffect::PhysicalAttack},
    {"物理伤害", ItemEffect::PhysicalDamage},
    {"魔法强度", ItemEffect::MagicStrength},
    {"物理护甲", ItemEffect::PhysicalArmor},
    {"魔法抗性", ItemEffect::MagicResistance},
    {"最大生命值", ItemEffect::MaxHp},
    {"生命值", ItemEffect::Hp},
    {"耐力", ItemEffect::Endurance},
    {"力量", ItemEffect::Power},
    {"敏捷", ItemEffect::Agility},
    {"智力", ItemEffect::Intelligence},
    {"Def", ItemEffect::Def},
    {"物理暴击率", ItemEffect::PhysicsCritical},
    {"物理暴击伤害", ItemEffect::PhysicsCriticalDamage},
    {"物理闪避率", ItemEffect::PhysicsMiss},
    {"物理命中率", ItemEffect::PhysicsHit},
    {"魔法暴击率", ItemEffect::MagicCritical},
    {"魔法暴击伤害", ItemEffect::MagicCriticalDamage},
    {"魔法闪避率", ItemEffect::MagicMiss},
    {"魔法命中率", ItemEffect::MagicHit},
    {"体力", ItemEffect::Energy},
    {"英雄经验", ItemEffect::Exp},
    {"玩家经验", ItemEffect::UserExp},
    {"金币", ItemEffect::Coin},
    {"水晶", ItemEffect::Crystal},
    {"暴击", ItemEffect::CriticalValue},
    {"攻击速度", ItemEffect::AttackSpeed},
    {"附魔能量", ItemEffect::EnchantEngrgy},
}};

// Copies the stretches between matches, so taking "体力" out of "体力5体力" leaves "5". An empty part
// would be found at 0 again and again without shortening the text; the loop condition stops that
// and the text comes back whole.
std::string Without(std::string_view text, std::string_view part) {
    std::string rest;
    rest.reserve(text.size());
    for (size_t at = text.find(part); !part.empty() && at != std::string_view::npos; at = text.find(part)) {
        rest.append(text.substr(0, at));
        text.remove_prefix(at + part.size());
    }
    rest.append(text);
    return rest;
}

}  // namespace

int32_t SkillUtils::GetSkillType(std::string_view label) {
    return CodeOfLabel(label, {{"被动", 1}, {"默认", 1}, {"主动", 2}, {"觉醒", 3}});
}

int32_t SkillUtils::GetAttackRange(std::string_view label) {
    return CodeOfLabel(label, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"全体", 5}, {"自身", 6}, {"自定义", 7}});
}

int32_t SkillUtils::GetDamageType(std::string_view label) { return CodeOfLabel(label, {{"物理", 1}, {"魔法", 2}}); }

// Code 0 belongs to 队友 and is also what an unmatched label reads.
int32_t SkillUtils::GetSideType(std::string_view label) { return CodeOfLabel(label, {{"队友", 0}, {"敌方", 1}}); }

int32_t SkillUtils::GetSpellType(std::string_view label) {
    return CodeOfLabel(label, {{"攻击", 0}, {"治疗", 1}, {"辅助", 2}});
}

std::vector<proValue> SkillUtils::getValueList(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    // Line breaks become commas, which leaves one separator to cut at: "耐力+12\n力量 3" turns into
    // "耐力12,力量3". No stat label contains a dropped character, so labels stay whole.
    for (char c : text) {
        if (c == '\r' || c == ' ' || c == '+') continue;
        cleaned.push_back(c == '\n' ? ',' : c);
    }
    std::vector<proValue> values;
    // A view into cleaned, which must not change while the loop runs.
    std::string_view rest = cleaned;
    while (true) {
        const size_t comma = rest.find(',');
        // Without a further comma, substr takes the whole remainder, so the last piece is read
        // before the break.
        if (auto value = checkValueType(rest.substr(0, comma))) values.push_back(std::move(*value));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return values;
}

std::optional<proValue> SkillUtils::checkValueType(std::string_view piece) {
    // Table order decides, not the position in the piece: "物理暴击率3%" also contains "暴击", but the
    // longer label is tested earlier.
    for (const auto& [label, name] : kStatLabels) {
        if (piece.find(label) == std::string_view::npos) continue;
        std::string amount = Without(piece, label);
        proValue result{std::string(name), 0, static_cast<int32_t>(ValueType::vtNumber)};
        // Percentages are stored as fractions: "暴击5%" leaves "5%", then "5", and gives 0.05 with
        // vtPercent.
        if (amount.find('%') != std::string::npos) {
            amount = Without(amount, "%");
            result.value = ParseNumberText<float>(amount).value_or(0) / 100;
            result.valueType = static_cast<int32_t>(ValueType::vtPercent);
        } else {
            result.value = ParseNumberText<float>(amount).value_or(0);
        }
        return result;
    }
    return std::nullopt;
}

}  // namespace Zentro::Glimmark::Model
