#include "platform/codec/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace Platform {

namespace {

constexpr int kGzipWindow = 15 + 16;  // 32 KiB window, gzip wrapper

Bytef* In(std::string_view s) { return reinterpret_cast<Bytef*>(const_cast<char*>(s.data())); }

}  // namespace

void GzipCompress(std::string_view bytes, int level, std::string& out) {
    if (bytes.size() > UINT_MAX / 2) throw std::length_error("gzip input too large");
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start the compressor");
    const size_t start = out.size();
    const uLong bound = deflateBound(&z, static_cast<uLong>(bytes.size()));
    out.resize(start + bound);
    z.next_in = In(bytes);
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data() + start);
    z.avail_out = static_cast<uInt>(bound);
    const int rc = deflate(&z, Z_FINISH);  // the bound fits the whole stream in one call
    const size_t written = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END) {
        out.resize(start);
        throw std::runtime_error("gzip: compression failed");
    }
    out.resize(start + written);
}

std::optional<std::string> GzipDecompress(std::string_view stream, size_t maxSize) {
    if (stream.size() < 18 || stream.size() > UINT_MAX) return std::nullopt;  // header and trailer alone take 18
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) return std::nullopt;
    // The trailer's size field (modulo 4 GiB) only sizes the first buffer; the cap stays the limit.
    const auto* tail = reinterpret_cast<const uint8_t*>(stream.data() + stream.size() - 4);
    // Deflate never packs more than 1032 bytes into one, so a larger claim is a lie.
    maxSize = std::min(maxSize, SIZE_MAX / 2);
    const size_t claimed = tail[0] | (tail[1] << 8) | (tail[2] << 16) | (static_cast<size_t>(tail[3]) << 24);
    const size_t first = std::min({std::max<size_t>(claimed, 4096), stream.size() * 1032, maxSize});
    std::string out;
    out.resize(first + 1);  // one spare byte detects the cap
    z.next_in = In(stream);
    z.avail_in = static_cast<uInt>(stream.size());
    size_t produced = 0;
    int rc = Z_OK;
    for (;;) {
        if (produced == out.size()) {
            if (out.size() > maxSize) break;
            out.resize(std::min(out.size() * 2, maxSize + 1));
        }
        const size_t room = std::min<size_t>(out.size() - produced, UINT_MAX);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        z.avail_out = static_cast<uInt>(room);
        rc = inflate(&z, Z_NO_FLUSH);
        produced += room - z.avail_out;
        if (rc != Z_OK) break;
        if (z.avail_in == 0 && z.avail_out != 0) break;  // cut short: nothing left to finish the stream
    }
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0 && produced <= maxSize;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    out.resize(produced);
    return out;
}

}  // namespace Platform
