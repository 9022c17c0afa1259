#pragma once
// Compares dotted version texts (the shipped design data against the stored copy at start-up).
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zentro::Glimmark::Model {

class VersionHelper {
public:
    // Negative when the first is older, 0 when equal, positive when it is newer. A longer part is
    // newer (10 after 9, also 02 after 2); with equal common parts, more parts is newer. A missing
    // version counts as older than any other, so start-up never fails on it.
    static int32_t compareVersion(std::optional<std::string_view> first, std::optional<std::string_view> second);
};

// Names of the root scene and three purchase pop views, for navigation.
struct GameSceneUri {
    static constexpr std::string_view Launch = "Launch";
    static constexpr std::string_view PurchaseEnergy = "PurchaseEnergyPopView";
    static constexpr std::string_view Purchase = "PurchasePopView";
    static constexpr std::string_view VIP = "VIPPopView";
};

}  // namespace Zentro::Glimmark::Model
