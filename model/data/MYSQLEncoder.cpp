#include "model/data/MYSQLEncoder.h"

#include "platform/codec/Md5.h"

namespace Zentro::Glimmark::Model {

std::string MYSQLEncoder::Md5(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    char out[32];
    char* w = out;
    for (uint8_t b : Platform::Md5Digest(text)) {
        *w = kHex[b >> 4];  // kept only when it is no zero
        w += b >= 16;
        *w++ = kHex[b & 15];
    }
    return std::string(out, static_cast<size_t>(w - out));
}

std::string MYSQLEncoder::encode(std::string_view text) {
    // A constant table: nothing is filled at run time, so any thread may read it.
    static constexpr std::string_view kEscaped("'\"\\\n\0\b\r\t\f", 9);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (kEscaped.find(c) != std::string_view::npos) out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

}  // namespace Zentro::Glimmark::Model
