#pragma once
// The channel members by name: the data manager is started with the name ("AGPF"), and programs
// take the channel by name on their command line.
#include <optional>
#include <string_view>

#include "client/ui/core/ChannelCode.h"

// Empty for a value without a member.
std::string_view ChannelName(ChannelCode channel);
// The member of that exact name; none for any other text.
std::optional<ChannelCode> ParseChannel(std::string_view name);
