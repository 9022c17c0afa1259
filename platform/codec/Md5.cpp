#include "platform/codec/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Platform {

namespace {

// Fetched once: OpenSSL 3 would otherwise look the algorithm up again on every digest, which costs
// more than hashing a request body. Kept to the end of the process.
const EVP_MD* Md5Method() {
    static const EVP_MD* md = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    return md;
}

}  // namespace

Md5Bytes Md5Digest(std::string_view bytes) {
    Md5Bytes digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, Md5Method(), nullptr) != 1 ||
        size != digest.size())
        throw std::runtime_error("MD5 digest failed");
    return digest;
}

}  // namespace Platform
