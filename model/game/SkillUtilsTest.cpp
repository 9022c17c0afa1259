/*
 * Pins the label codes of EnumUtils and SkillUtils and the reading of stat texts. One table runs
 * many label functions through a single loop; the other tests feed whole texts to getValueList and
 * single pieces to checkValueType. Expected bonuses are written as property name, amount and value
 * type, where 1 is a plain number and 2 a percentage held as a fraction.
 */
#include "model/game/SkillUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/game/EnumUtils.h"

namespace Zentro::Glimmark::Model {
namespace {

// One row of the label table: codeOf(label) has to give code. The function's name is kept as text
// because a std::function cannot tell what it wraps, and a failure message needs it.
struct LabelCase {
    const char* function;
    std::function<int32_t(std::string_view)> codeOf;
    std::string label;
    int32_t code;
};

// Codes belong to a function, not to a label: 战斗开始 is 3 as a task trigger and 1 as a task story.
// The default differs too, since GetTaskTriggerType reads the empty text as 2 where other
// functions give 0 for a label they don't know.
TEST(LabelUtils, LabelsGiveTheirColumnCodesAndOthersTheDefault) {
    const std::vector<LabelCase> cases = {
        {"getPayType", EnumUtils::getPayType, "googlestore", 2},
        {"getPayType", EnumUtils::getPayType, "GoogleStore", 0},  // case-sensitive
        {"getItemQualityType", EnumUtils::getItemQualityType, "蓝色", 3},
        {"getItemQualityType", EnumUtils::getItemQualityType, "橙色", 5},
        {"getItemQualityType", EnumUtils::getItemQualityType, "蓝色 ", 0},  // whole text only
        {"getItemRateType", EnumUtils::getItemRateType, "卓越", 2},
        {"GetActivityType", EnumUtils::GetActivityType, "商店物品", 5},
        {"GetTownTaskType", EnumUtils::GetTownTaskType, "探索", 4},
        {"GetTaskTriggerType", EnumUtils::GetTaskTriggerType, "游戏开始", 1},
        {"GetTaskTriggerType", EnumUtils::GetTaskTriggerType, "战斗开始", 3},
        {"GetTaskTriggerType", EnumUtils::GetTaskTriggerType, "完成任务", 2},
        {"GetTaskTriggerType", EnumUtils::GetTaskTriggerType, "", 2},
        {"GetTaskCompleteType", EnumUtils::GetTaskCompleteType, "手动", 2},
        {"GetTaskCompleteType", EnumUtils::GetTaskCompleteType, "自动", 1},
        {"GetValueType", EnumUtils::GetValueType, "百分比", 2},
        {"GetHeaderReachType", EnumUtils::GetHeaderReachType, "VIP", 2},
        {"GetHeaderReachType", EnumUtils::GetHeaderReachType, "vip", 0},
        {"GetShopType", EnumUtils::GetShopType, "地精商店", 2},
        {"GetShopType", EnumUtils::GetShopType, "虚空商店", 5},
        {"GetTaskStoryType", EnumUtils::GetTaskStoryType, "关卡解锁", 6},
        {"GetTaskStoryType", EnumUtils::GetTaskStoryType, "战斗开始", 1},
        {"GetValidTimeType", EnumUtils::GetValidTimeType, "小时日有效期", 4},
        {"GetPriceType", EnumUtils::GetPriceType, "远征币", 4},
        {"GetPriceType", EnumUtils::GetPriceType, "虚空魂石", 6},
        {"GetPriceType", EnumUtils::GetPriceType, "面包", 0},
        {"GetPvpBattleType", EnumUtils::GetPvpBattleType, "下等", 3},
        {"GetExtractType", EnumUtils::GetExtractType, "首次赠送", 2},
        {"GetGiveType", EnumUtils::GetGiveType, "非首冲赠送", 3},
        {"GetReadType", EnumUtils::GetReadType, "领完删除", 2},
        {"GetReachType", EnumUtils::GetReachType, "Vip特权", 5},
        {"GetReachType", EnumUtils::GetReachType, "每日签到", 6},
        {"GetSkillType", SkillUtils::GetSkillType, "默认", 1},
        {"GetSkillType", SkillUtils::GetSkillType, "觉醒", 3},
        {"GetAttackRange", SkillUtils::GetAttackRange, "4", 4},
        {"GetAttackRange", SkillUtils::GetAttackRange, "自定义", 7},
        {"GetAttackRange", SkillUtils::GetAttackRange, "5", 0},
        {"GetDamageType", SkillUtils::GetDamageType, "魔法", 2},
        {"GetSideType", SkillUtils::GetSideType, "敌方", 1},
        {"GetSideType", SkillUtils::GetSideType, "队友", 0},
        {"GetSpellType", SkillUtils::GetSpellType, "辅助", 2},
        {"GetSpellType", SkillUtils::GetSpellType, "治疗", 1},
    };
    // All rows fail on this one line, so the message names the function and the label.
    for (const LabelCase& c : cases) EXPECT_EQ(c.codeOf(c.label), c.code) << c.function << " of '" << c.label << "'";
}

// The second text covers the separators together: "\r\n" cuts once because the carriage return is
// dropped, ",," leaves an empty piece, and "未知9" has an amount but no stat. Three bonuses remain,
// in text order.
TEST(SkillUtils, StatTextGivesOneBonusPerLabelledPiece) {
    // Cut into "物理攻击100" and "暴击5%"; the 5 is divided by 100.
    EXPECT_EQ(SkillUtils::getValueList("物理攻击+100,暴击5%"),
              (std::vector<proValue>{{"physicalAttack", 100, 1}, {"criticalValue", 0.05f, 2}}));
    // Line breaks separate too; blanks, carriage returns and pieces without a label go.
    EXPECT_EQ(SkillUtils::getValueList("最大生命值 500\r\n耐力+12,,未知9\n魔法暴击伤害10%"),
              (std::vector<proValue>{{"maxHp", 500, 1}, {"endurance", 12, 1}, {"magicCriticalDamage", 0.1f, 2}}));
    // An empty text still counts as one piece, an empty one, which names no stat.
    EXPECT_TRUE(SkillUtils::getValueList("").empty());
}

// Covers nested labels, odd amounts and pieces without a stat. A label that moves in the table can
// change which stat a piece gives, and the nested cases here would show it.
TEST(SkillUtils, PieceTakesTheFirstLabelInTestOrder) {
    struct Case {
        std::string piece;
        std::optional<proValue> value;
    };
    const std::vector<Case> cases = {
        {"物理攻击力30", proValue{"physicalAttack", 30, 1}},
        {"最大生命值500", proValue{"maxHp", 500, 1}},  // never "hp"
        {"生命值500", proValue{"hp", 500, 1}},
        {"物理暴击率3%", proValue{"physicsCritical", 0.03f, 2}},  // before the shorter "暴击"
        {"暴击2.5", proValue{"criticalValue", 2.5f, 1}},
        {"敏捷", proValue{"agility", 0, 1}},          // no amount reads 0
        {"智力abc", proValue{"intelligence", 0, 1}},  // nor does text that is no number
        {"力量1%%", proValue{"power", 0.01f, 2}},     // every '%' goes
        {"体力5体力", proValue{"energy", 5, 1}},      // every occurrence of the label goes
        {"速度9", std::nullopt},
        {"", std::nullopt},
    };
    // Compares optionals, so no bonus differs from a bonus of 0: "敏捷" gives a record, "速度9" gives
    // none.
    for (const Case& c : cases) EXPECT_EQ(SkillUtils::checkValueType(c.piece), c.value) << c.piece;
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
