/*
 * Classifies a channel by its number, folding international values onto domestic ones where both
 * share a rule.
 */
#include "client/ui/core/ChannelHelper.h"

namespace {
// The international builds mirror the domestic ones 1000 higher; 1000 itself has no domestic twin.
int32_t Domestic(ChannelCode channel) {
    const auto value = static_cast<int32_t>(channel);
    // For example 1101 becomes 101, while 1000 stays as it is.
    return value > 1000 ? value - 1000 : value;
}
} // namespace

bool ChannelHelper::IsStandardStore(ChannelCode channel) {
    const int32_t c = Domestic(channel);
    return c == 1 || c == 2 || c == 101;
}

bool ChannelHelper::IsThirdStore(ChannelCode channel) {
    const int32_t c = Domestic(channel);
    return c >= 3 && c != 100 && c != 101;
}

bool ChannelHelper::IsInternational(ChannelCode channel) { return static_cast<int32_t>(channel) >= 1000; }

bool ChannelHelper::IsUseXinge(ChannelCode channel) {
    const auto value = static_cast<int32_t>(channel);
    // Tests the raw value, so international channels, from 1000 up, are excluded.
    return value >= 100 && value <= 999 && value != 101;
}
