#pragma once
// The MD5 digest (RFC 1321), computed by OpenSSL.
#include <array>
#include <cstdint>
#include <string_view>

namespace Platform {

using Md5Bytes = std::array<uint8_t, 16>;

Md5Bytes Md5Digest(std::string_view bytes);

}  // namespace Platform
