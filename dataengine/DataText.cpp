#include "dataengine/DataText.h"

#include <openssl/evp.h>

namespace Zentro::Glimmark::DataEngine {

std::string DataText::Encode(std::string_view json) {
    std::string shifted(json);
    for (char& c : shifted) c = static_cast<char>(static_cast<uint8_t>(c) + Shift);
    std::string out(4 * ((shifted.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(shifted.data()), static_cast<int>(shifted.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> DataText::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (char c : text) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
                  c == '=';
        if (!ok) return std::nullopt;  // the decoder would skip blanks; a body never has any
    }
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    if (text.substr(0, text.size() - pad).find('=') != std::string_view::npos) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    out.resize(static_cast<size_t>(n) - pad);  // the block decoder counts padding as zero bytes
    for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) - Shift);
    return out;
}

}  // namespace Zentro::Glimmark::DataEngine
