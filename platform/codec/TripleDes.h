#pragma once
// Triple DES (three-key, 24-byte key) in CBC mode with PKCS7 padding, computed by OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Null when the key is not 24 bytes or the initialisation vector not 8.
std::optional<std::string> TripleDesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
// Null as above, and when the data is not whole blocks or its padding is wrong.
std::optional<std::string> TripleDesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view data);

}  // namespace Platform
