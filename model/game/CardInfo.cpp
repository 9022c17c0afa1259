#include "model/game/CardInfo.h"

#include <algorithm>
#include <limits>

namespace Zentro::Glimmark::Model {

namespace {
// A new list of the same items, best quality first; equal qualities keep their order.
Links<ItemInfo> ByQualityDescending(const List<Ptr<ItemInfo>>& items) {
    auto sorted = std::make_shared<List<Ptr<ItemInfo>>>(items);
    auto quality = [](const Ptr<ItemInfo>& item) {
        return item ? item->qualityType() : std::numeric_limits<int32_t>::min();
    };
    std::ranges::stable_sort(*sorted,
                             [&](const Ptr<ItemInfo>& a, const Ptr<ItemInfo>& b) { return quality(a) > quality(b); });
    return sorted;
}
}  // namespace

void CardInfo::OnDataLoaded() {
    for (auto& [part, items] : EquipItems)
        if (items) items = ByQualityDescending(*items);
    if (RecommendItems) RecommendItems = ByQualityDescending(*RecommendItems);
}

}  // namespace Zentro::Glimmark::Model
