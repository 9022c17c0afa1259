/*
 * Searches one table in both directions, code to name and name to code, so the two lookups cannot
 * disagree.
 */
#include "client/app/startup/ChannelName.h"

#include <array>
#include <utility>

namespace {

// The names are views of string literals and stay valid for the whole run. Raise the size along
// with a new row, but no further: a spare blank row would match an empty name.
constexpr std::array<std::pair<ChannelCode, std::string_view>, 13> Names = {{
    {ChannelCode::DEV, "DEV"},
    {ChannelCode::IASF, "IASF"},
    {ChannelCode::IASP, "IASP"},
    {ChannelCode::AOF, "AOF"},
    {ChannelCode::AGPF, "AGPF"},
    {ChannelCode::AWDJF, "AWDJF"},
    {ChannelCode::AYYBF, "AYYBF"},
    {ChannelCode::A360F, "A360F"},
    {ChannelCode::ATAPF, "ATAPF"},
    {ChannelCode::DEVEN, "DEVEN"},
    {ChannelCode::IASFEN, "IASFEN"},
    {ChannelCode::IASPEN, "IASPEN"},
    {ChannelCode::AGPFEN, "AGPFEN"},
}};

}  // namespace

std::string_view ChannelName(ChannelCode channel) {
    for (const auto& [code, name] : Names)
        if (code == channel) return name;
    return {};
}

std::optional<ChannelCode> ParseChannel(std::string_view name) {
    for (const auto& [code, text] : Names)
        if (text == name) return code;
    return std::nullopt;
}
