#pragma once
// The `data` text of a request body: the payload's compact JSON, every UTF-8 byte raised by one
// fixed constant (modulo 256), written as standard Base64 with padding. Both servers undo it with
// the same constant, so this header is its one definition.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zentro::Glimmark::DataEngine {

class DataText {
public:
    // Agreed with the servers; changing it breaks every request.
    static constexpr uint8_t Shift = 0x17;

    static std::string Encode(std::string_view json);
    // The JSON text back; null when `text` is not padded standard Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Zentro::Glimmark::DataEngine
