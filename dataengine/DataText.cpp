/*
 * Encode shifts the bytes before the Base64 step and Decode shifts them back after it, so each
 * undoes the other.
 */
#include "dataengine/DataText.h"

#include "platform/codec/Base64.h"

namespace Zentro::Glimmark::DataEngine {

std::string DataText::Encode(std::string_view json) {
    std::string shifted(json);
    // The narrowing cast wraps the sum: 0xF0 + 0x17 is stored as 0x07.
    for (char& c : shifted) c = static_cast<char>(static_cast<uint8_t>(c) + Shift);
    return Platform::Base64Encode(shifted);
}

std::optional<std::string> DataText::Decode(std::string_view text) {
    std::optional<std::string> out = Platform::Base64Decode(text);
    if (!out) return std::nullopt;
    for (char& c : *out) c = static_cast<char>(static_cast<uint8_t>(c) - Shift);
    return out;
}

}  // namespace Zentro::Glimmark::DataEngine
