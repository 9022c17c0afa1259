#pragma once
// The codes that the design-table columns hold for the labels the designers write in their
// spreadsheets. A label is compared whole and case-sensitively; one that matches nothing gives the
// column's "other" code.
#include <cstdint>
#include <string_view>

namespace Zentro::Glimmark::Model {

class EnumUtils {
public:
    static int32_t getPayType(std::string_view label);
    static int32_t getItemQualityType(std::string_view label);
    static int32_t getItemRateType(std::string_view label);
    static int32_t GetActivityType(std::string_view label);
    static int32_t GetTownTaskType(std::string_view label);
    // 2 for every label but the two start triggers.
    static int32_t GetTaskTriggerType(std::string_view label);
    // 1 for every label but "manual".
    static int32_t GetTaskCompleteType(std::string_view label);
    static int32_t GetValueType(std::string_view label);
    static int32_t GetHeaderReachType(std::string_view label);
    static int32_t GetShopType(std::string_view label);
    static int32_t GetTaskStoryType(std::string_view label);
    static int32_t GetValidTimeType(std::string_view label);
    // No label gives 5: that currency has no spreadsheet label.
    static int32_t GetPriceType(std::string_view label);
    static int32_t GetPvpBattleType(std::string_view label);
    static int32_t GetExtractType(std::string_view label);
    static int32_t GetGiveType(std::string_view label);
    static int32_t GetReadType(std::string_view label);
    static int32_t GetReachType(std::string_view label);
};

}  // namespace Zentro::Glimmark::Model
