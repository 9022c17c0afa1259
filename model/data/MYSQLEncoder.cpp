#include "model/data/MYSQLEncoder.h"

#include "platform/codec/Md5.h"

namespace Zentro::Glimmark::Model {

std::string MYSQLEncoder::Md5(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t b : Platform::Md5Digest(text)) {
        if (b >= 16) out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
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
