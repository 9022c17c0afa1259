#include "platform/codec/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Platform {

Md5Bytes Md5Digest(std::string_view bytes) {
    Md5Bytes digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != digest.size())
        throw std::runtime_error("MD5 digest failed");
    return digest;
}

}  // namespace Platform
