/*
 * Turns the text of a design-table column into its integer code. Each method hands CodeOfLabel its
 * own list of label and code pairs, so a label has meaning only within one column. No state is
 * kept, and the methods can be called in any order. The codes are written out as literals, so
 * reordering the pairs of a list leaves them as they are.
 */
#include "model/game/EnumUtils.h"

#include "model/game/LabelCodes.h"

namespace Zentro::Glimmark::Model {

int32_t EnumUtils::getPayType(std::string_view label) {
    return CodeOfLabel(label, {{"appstore", 1}, {"googlestore", 2}});
}

int32_t EnumUtils::getItemQualityType(std::string_view label) {
    return CodeOfLabel(label, {{"白色", 1}, {"绿色", 2}, {"蓝色", 3}, {"紫色", 4}, {"橙色", 5}});
}

int32_t EnumUtils::getItemRateType(std::string_view label) { return CodeOfLabel(label, {{"精炼", 1}, {"卓越", 2}}); }

int32_t EnumUtils::GetActivityType(std::string_view label) {
    return CodeOfLabel(label,
                       {{"秘境次数", 1}, {"副本掉落数量", 2}, {"远征金币", 3}, {"竞技场荣誉", 4}, {"商店物品", 5}});
}

int32_t EnumUtils::GetTownTaskType(std::string_view label) {
    return CodeOfLabel(label, {{"寻宝", 1}, {"战斗", 2}, {"巡逻", 3}, {"探索", 4}});
}

int32_t EnumUtils::GetTaskTriggerType(std::string_view label) {
    // The third argument is the code for unmatched text, so an empty label gives 2 as well.
    return CodeOfLabel(label, {{"游戏开始", 1}, {"战斗开始", 3}}, 2);
}

// Only the exact text 手动 gives 2; an empty label falls back to 1.
int32_t EnumUtils::GetTaskCompleteType(std::string_view label) { return CodeOfLabel(label, {{"手动", 2}}, 1); }

int32_t EnumUtils::GetValueType(std::string_view label) { return CodeOfLabel(label, {{"值", 1}, {"百分比", 2}}); }

int32_t EnumUtils::GetHeaderReachType(std::string_view label) {
    return CodeOfLabel(label, {{"完成成就", 1}, {"VIP", 2}, {"活动", 3}});
}

int32_t EnumUtils::GetShopType(std::string_view label) {
    return CodeOfLabel(label, {{"商店", 1}, {"地精商店", 2}, {"PVP商店", 3}, {"远征商店", 4}, {"虚空商店", 5}});
}

// Two labels are shared with GetTaskTriggerType under other codes: 战斗开始 is 1 here but 3 there, and
// 游戏开始 is 2 here but 1 there, so the results of the two must not be mixed.
int32_t EnumUtils::GetTaskStoryType(std::string_view label) {
    return CodeOfLabel(label,
                       {{"战斗开始", 1}, {"游戏开始", 2}, {"VS", 3}, {"任务", 4}, {"完成任务", 5}, {"关卡解锁", 6}});
}

int32_t EnumUtils::GetValidTimeType(std::string_view label) {
    return CodeOfLabel(label, {{"日周期", 1}, {"月周期", 2}, {"日有效期", 3}, {"小时日有效期", 4}, {"秒有效期", 5}});
}

int32_t EnumUtils::GetPriceType(std::string_view label) {
    return CodeOfLabel(label, {{"金币", 1}, {"水晶", 2}, {"荣誉", 3}, {"远征币", 4}, {"虚空魂石", 6}});
}

int32_t EnumUtils::GetPvpBattleType(std::string_view label) {
    return CodeOfLabel(label, {{"上等", 1}, {"中等", 2}, {"下等", 3}});
}

int32_t EnumUtils::GetExtractType(std::string_view label) {
    return CodeOfLabel(label, {{"附加赠送", 1}, {"首次赠送", 2}});
}

int32_t EnumUtils::GetGiveType(std::string_view label) {
    return CodeOfLabel(label, {{"固定赠送", 1}, {"首冲赠送", 2}, {"非首冲赠送", 3}, {"月周期赠送", 4}});
}

int32_t EnumUtils::GetReadType(std::string_view label) {
    return CodeOfLabel(label, {{"读完删除", 1}, {"领完删除", 2}});
}

// Matching is case-sensitive, so this column needs "Vip特权" with a small "ip", while
// GetHeaderReachType needs "VIP".
int32_t EnumUtils::GetReachType(std::string_view label) {
    return CodeOfLabel(
        label, {{"时间补给", 1}, {"购买月卡", 2}, {"完成日常", 3}, {"等级补给", 4}, {"Vip特权", 5}, {"每日签到", 6}});
}

}  // namespace Zentro::Glimmark::Model
