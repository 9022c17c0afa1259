#pragma once
// gzip streams (RFC 1952), computed by zlib.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Appends one complete gzip stream of `bytes` (compression level 0 to 9) to `out`.
void GzipCompress(std::string_view bytes, int level, std::string& out);
// The bytes of exactly one complete gzip stream; null when the stream is damaged, cut short,
// followed by other bytes, or inflates to more than `maxSize` bytes (so a small stream cannot
// claim unbounded memory).
std::optional<std::string> GzipDecompress(std::string_view stream, size_t maxSize);

}  // namespace Platform
