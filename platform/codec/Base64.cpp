/*
 * Wraps OpenSSL's block codec for std::string, adding the size limits, the strict input check and
 * the padding arithmetic that the codec leaves to its caller.
 */
#include "platform/codec/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace Platform {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // OpenSSL takes and returns int lengths; this limit keeps the encoded length, 4 characters for
    // each 3 bytes, within INT_MAX.
    if (bytes.size() > static_cast<size_t>(INT_MAX) / 4 * 3) throw std::length_error("Base64 input too large");
    // Rounds up to whole groups: 4 bytes give 4 * (6 / 3) = 8 characters.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    // Counts at most two '='; a third one stays in the checked part and is refused.
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    // The block decoder skips blanks and takes '=' anywhere; a stored or sent text never has either.
    for (char c : text.substr(0, text.size() - pad))
        if (!IsAlphabet(c)) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // "Zg==" decodes to 3 bytes, less 2 for padding, leaving "f". Empty text gives an empty
    // string, not null.
    out.resize(static_cast<size_t>(n) - pad);  // it counts padding as zero bytes
    return out;
}

}  // namespace Platform
